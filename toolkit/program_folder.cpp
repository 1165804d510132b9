/*
 * Finds the running program's folder by cutting the last name off the path the kernel keeps, and
 * asks Qt only when that path is missing or not absolute.
 */
#include "toolkit/program_folder.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace toolkit {
namespace {

/// The kernel's own record of the program file; empty where /proc is not
/// mounted.
std::string ProgramFile()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        // readlink cuts a long path without saying so; a result that fills the buffer may be cut,
        // so the buffer doubles, 256 to 512, and it is read again.
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::string ProgramFolder()
{
    const std::string file = ProgramFile();
    const std::size_t slash = file.rfind('/');
    if (file.empty() || file[0] != '/' || slash == std::string::npos)
        return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

}  // namespace toolkit
