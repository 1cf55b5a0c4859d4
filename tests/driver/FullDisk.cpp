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
    sqlite3_file base;
    sqlite3_file* file;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->file;
}

const sqlite3_io_methods& Methods(sqlite3_file* file) {
    return *Inner(file)->pMethods;
}

int Close(sqlite3_file* file) {
    return Methods(file).xClose(Inner(file));
}

int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    return Methods(file).xRead(Inner(file), data, size, offset);
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    if (isFull) return SQLITE_FULL;
    return Methods(file).xWrite(Inner(file), data, size, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Methods(file).xTruncate(Inner(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Methods(file).xSync(Inner(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Methods(file).xFileSize(Inner(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Methods(file).xLock(Inner(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Methods(file).xUnlock(Inner(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Methods(file).xCheckReservedLock(Inner(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Methods(file).xFileControl(Inner(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Methods(file).xSectorSize(Inner(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Methods(file).xDeviceCharacteristics(Inner(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** memory) {
    if (Methods(file).iVersion < 2) return SQLITE_IOERR_SHMMAP;
    return Methods(file).xShmMap(Inner(file), region, size, isExtending, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Methods(file).xShmLock(Inner(file), offset, count, flags);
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
    if (Methods(file).iVersion < 3) return SQLITE_OK;
    return Methods(file).xFetch(Inner(file), offset, size, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    if (Methods(file).iVersion < 3) return SQLITE_OK;
    return Methods(file).xUnfetch(Inner(file), offset, memory);
}

constexpr sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* outer = reinterpret_cast<File*>(file);
    outer->file = reinterpret_cast<sqlite3_file*>(outer + 1);
    const int result = system->xOpen(system, name, outer->file, flags, outFlags);
    // SQLite closes what has methods, also after a failure.
    outer->base.pMethods = outer->file->pMethods ? &kMethods : nullptr;
    return result;
}

/// Made the default for every connection opened after it, so that the game needs to know nothing of it.
void Install() {
    if (system) return;
    system = sqlite3_vfs_find(nullptr);
    if (!system) throw std::runtime_error("SQLite has no file system");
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
