#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace testing_support {

/// A fresh folder under /tmp, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    /// Writes bytes exactly as given, making folders on the way.
    void Write(const std::string& name, const std::string& bytes) const;
    /// The file as it is once the program's writes in hand have landed.
    std::string Read(const std::string& name) const;
    /// A JPEG of the given size with a smooth, colourful picture.
    void WritePicture(const std::string& name, int width, int height) const;

private:
    std::string path_;
};

/// Every name in a folder, hidden ones too, sorted.
std::vector<std::string> Names(const std::string& folder);

/// Makes a folder the current directory for the life of the object.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::string& folder);
    ~ScopedCurrentDir();

private:
    std::string previous_;
};

/// A smooth test picture, different at every pixel.
QImage GradientPicture(int width, int height);

}  // namespace testing_support
