#pragma once

#include <QString>
#include <string>
#include <vector>

namespace chooser {

/// One entry of a folder: its name's exact bytes, and the name as the
/// user interface holds it (toolkit::NameFromBytes).
struct FolderEntry {
    std::string bytes;
    QString name;
};

enum class EntryKind { Folders, Files };

/// The visible (not dot-named) folders or regular files of a folder, links
/// followed, sorted by name as the shell's views sort. Read with readdir and
/// stat only: no entry is ever opened. An unreadable folder has none.
std::vector<FolderEntry> ListFolder(const std::string& folder, EntryKind kind);

/// Whether the entry of `folder` named by these bytes is of this kind.
bool IsOfKind(const std::string& path, EntryKind kind);

/// `folder` and `name` joined by one separator.
std::string JoinPath(const std::string& folder, const std::string& name);

/// Orders entries as the views show them.
bool ShownBefore(const FolderEntry& left, const FolderEntry& right);

}  // namespace chooser
