/*
 * Hands the engine host the window settings, launch function and command-line arguments.
 */
#include "engine/host/Host.h"
#include "foundation/Game.h"

int main(int count, char** arguments) {
    return engine::Host::Run(
        {.name = "archery", .title = "Archery", .windowSize = {512, 909}, .launch = game::Launch},
        {arguments, arguments + count});
}
