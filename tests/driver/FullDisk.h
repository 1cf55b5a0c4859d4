#pragma once

/// The driver's full disk: every write to the save's files fails, as on a disk without room, and only those.
/// The driver's own files, its answers, screenshots and witness notes, are written as ever.
namespace test::FullDisk {

/// Takes effect for the files opened from then on, and for those already open.
void Set(bool isFull);

}  // namespace test::FullDisk
