#pragma once

/// The C library's heap, in a process whose pictures come and go in large blocks.
namespace engine::Heap {

/// Keeps one heap for all threads, and gives large blocks back to the system when they are freed. Best called
/// before the first thread starts.
void KeepSmall();

/// Gives the free pages within the heap back to the system, as after many large pictures have gone.
void Trim();

}  // namespace engine::Heap
