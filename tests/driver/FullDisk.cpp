/*
 * Puts a thin SQLite file system in front of the system's default one, so that writes can be made
 * to fail on demand. `Set` registers the wrapper once and then flips a flag that `Write` reads.
 * `Open` places the system's file right behind the wrapper's own record in the memory that SQLite
 * provides, and the methods in `kMethods` find it there to pass their calls on.
 */
#include "driver/FullDisk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace test::FullDisk {
namespace {

bool isFull = false;
sqlite3_vfs* system = nullptr;
sqlite3_vfs wrapper;

/// A file of the system's, behind one of the wrapper's, whose writes fail while the disk is full.
struct File {
    // Must stay first: SQLite sees only a `sqlite3_file*`, and the casts in `Inner` and `Open`
    // rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* file;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->file;
}

const sqlite3_io_methods& Methods(sqlite3_file* file) {
    return *Inner(file)->pMethods;
}

/// A method that the wrapper's file passes on as it stands to the system's.
template <auto method>
struct Pass;
// Takes result and arguments from the type of the method pointer, so one template serves methods
// of different signatures.
template <typename Result, typename... Arguments,
          Result (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
struct Pass<method> {
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        return (Methods(file).*method)(Inner(file), arguments...);
    }
};

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    // Read at each write and not at opening, so a file opened through the wrapper follows every
    // later change of the flag.
    if (isFull) return SQLITE_FULL;
    return Methods(file).xWrite(Inner(file), data, size, offset);
}

int ShmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** memory) {
    // `kMethods` claims version 3 whatever the system's file offers, so the newer methods check
    // the inner version before they touch a pointer that an older table lacks.
    if (Methods(file).iVersion < 2) return SQLITE_IOERR_SHMMAP;
    return Methods(file).xShmMap(Inner(file), region, size, isExtending, memory);
}

void ShmBarrier(sqlite3_file* file) {
    Methods(file).xShmBarrier(Inner(file));
}

int ShmUnmap(sqlite3_file* file, int isDeleting) {
    if (Methods(file).iVersion < 2) return SQLITE_OK;
    return Methods(file).xShmUnmap(Inner(file), isDeleting);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
    *memory = nullptr;
    // Success with a null pointer tells SQLite that there is no mapping, and it reads the page
    // with `xRead` instead.
    if (Methods(file).iVersion < 3) return SQLITE_OK;
    return Methods(file).xFetch(Inner(file), offset, size, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    if (Methods(file).iVersion < 3) return SQLITE_OK;
    return Methods(file).xUnfetch(Inner(file), offset, memory);
}

constexpr sqlite3_io_methods kMethods = {
    3,
    Pass<&sqlite3_io_methods::xClose>::Call,
    Pass<&sqlite3_io_methods::xRead>::Call,
    Write,
    Pass<&sqlite3_io_methods::xTruncate>::Call,
    Pass<&sqlite3_io_methods::xSync>::Call,
    Pass<&sqlite3_io_methods::xFileSize>::Call,
    Pass<&sqlite3_io_methods::xLock>::Call,
    Pass<&sqlite3_io_methods::xUnlock>::Call,
    Pass<&sqlite3_io_methods::xCheckReservedLock>::Call,
    Pass<&sqlite3_io_methods::xFileControl>::Call,
    Pass<&sqlite3_io_methods::xSectorSize>::Call,
    Pass<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    ShmMap,
    Pass<&sqlite3_io_methods::xShmLock>::Call,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* outer = reinterpret_cast<File*>(file);
    // The room for this comes from `szOsFile` in `Install`, which adds the system's size to that
    // of `File`.
    outer->file = reinterpret_cast<sqlite3_file*>(outer + 1);
    const int result = system->xOpen(system, name, outer->file, flags, outFlags);
    // SQLite closes what has methods, also after a failure.
    outer->base.pMethods = outer->file->pMethods ? &kMethods : nullptr;
    return result;
}

/// Made the default for every connection opened after it, so that the game needs to know nothing of it.
void Install() {
    // A second pass would find the wrapper as the default, and `Open` would then call itself
    // without end.
    if (system) return;
    system = sqlite3_vfs_find(nullptr);
    if (!system) throw std::runtime_error("SQLite has no file system");
    // The copy keeps the system's methods and its `pAppData`; only what differs is replaced below.
    wrapper = *system;
    wrapper.zName = "full-disk";
    wrapper.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
    wrapper.xOpen = Open;
    wrapper.pNext = nullptr;
    sqlite3_vfs_register(&wrapper, 1);
}

}  // namespace

void Set(bool isFullNow) {
    Install();
    isFull = isFullNow;
}

}  // namespace test::FullDisk
