/*
 * Reads a folder's entries for the file list and the folder tree. ListFolder joins each name to
 * its folder, tests its kind and sorts what remains with ShownBefore, the order the tree also
 * relies on for later insertions.
 */
#include "chooser/folder_entries.h"

#include "toolkit/file_names.h"

#include <QCollator>
#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace chooser {

bool IsOfKind(const std::string& path, EntryKind kind)
{
    // stat follows links, so a link to a folder counts as a folder, and a dangling link fails and
    // is of neither kind.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return false;
    return kind == EntryKind::Folders ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // "/" and "usr" give "/usr", not "//usr"; "/home" and "ann" give "/home/ann".
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool ShownBefore(const FolderEntry& left, const FolderEntry& right)
{
    // Natural order without case, as Qt's file system model sorted these
    // views before; equal names fall back to their bytes for a total order.
    static const QCollator natural = [] {
        QCollator collator;
        // Digits compare as numbers: "img2" comes before "img10".
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        return collator;
    }();
    const int order = natural.compare(left.name, right.name);
    return order != 0 ? order < 0 : left.bytes < right.bytes;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, EntryKind kind)
{
    std::vector<FolderEntry> entries;
    // The listing closes itself on return; a failed opendir leaves it null, and closedir is then
    // not called.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing)
        return entries;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        if (IsOfKind(JoinPath(folder, name), kind))
            entries.push_back({name, toolkit::NameFromBytes(name)});
    }
    std::sort(entries.begin(), entries.end(), ShownBefore);
    return entries;
}

}  // namespace chooser
