// The process's current folder and the reading of folders, for the folder
// pickers.
//
// File names are bytes on this system and need not be valid UTF-8. They are
// decoded without loss: a byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC80..U+DCFF and is written back as that byte, so a folder with
// such a name can still be entered. Displayable() turns them, and control
// characters, into visible symbols for drawing.
//
// Every access that can block on a slow or dead network mount (opening a
// folder, listing it, asking its file system) runs on a worker thread of its
// own, and the caller waits at most Timeout() milliseconds; past that the
// access fails with ETIMEDOUT and its late result is thrown away. Plain
// threads rather than Qt's shared pool, whose two or so threads a couple of
// hung mounts would take for good.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

namespace FileNames {

QString Decode(const QByteArray& name);
QByteArray Encode(const QString& name);
// Escaped bytes as U+FFFD, control characters as their Unicode pictures
// (a newline as U+240A), so a name never breaks a line or a message.
QString Displayable(const QString& name);
// `path` as Displayable shows it, shortened to fit `width` pixels of `font`:
// the leading folder names give way to "..." one at a time, the root and the
// last name stay ("/.../notes/todo"); as a last resort the root goes too.
QString MinimizeName(const QString& path, const QFont& font, int width);

} // namespace FileNames

namespace Folders {

// The process's current folder as the system returns it: absolute, with
// links resolved, "/" at the top. Empty when it has none (removed under the
// process, or out of reach), with the errno in `error` when given.
QString Current(int* error = nullptr);

// Makes `folder` (absolute, or relative to the current folder) the process's
// current folder, at any depth the file system holds: the system's limit of
// PATH_MAX bytes per path does not apply. Returns 0, or the errno of the
// failure; on failure the current folder is unchanged.
int SetCurrent(const QString& folder);

struct Listing {
    int error = 0;
    // The folders in it (links to folders included), without "." and "..",
    // without hidden ones (a leading dot), unsorted.
    QStringList subfolders;
    // How its file system treats the case of names.
    bool preservesCase = true;
    bool caseSensitive = true;
};
Listing Read(const QString& folder);

// A message for an errno of the calls above, in the class library's words
// where it has them ("File not found").
QString ErrorText(int error);

void SetTimeout(int milliseconds);
int Timeout();
// Runs on the worker thread before each blocking access, with the folder
// about to be touched: lets a test stand in for a mount that hangs. An empty
// function removes it.
void SetAccessHook(std::function<void(const QString& folder)> hook);
// Accesses still running on a worker, timed out ones included.
int AccessesInFlight();

} // namespace Folders
