#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// A string literal of the game's code, with as much of its surroundings as tells what it names.
struct SourceText {
    /// As it is written, without its quotes.
    std::string text;
    /// Counted from "src".
    std::string file;
    int line = 0;
    /// The class whose method holds it; empty in a free function.
    std::string owner;
    /// The function of which it is a whole argument, if any, and which argument, from 0.
    std::string callee;
    int argument = 0;
};

/// The folder that holds "src" and "resources".
std::filesystem::path ProjectFolder();
/// Every string literal under "src", outside the engine, comments and includes.
std::vector<SourceText> GameSourceTexts();

}  // namespace test
