#include "toolkit/picture_argument.h"

#include "toolkit/failure.h"

#include <QByteArray>

namespace toolkit {

std::string PicturePathOf(const std::string& argument)
{
    static const std::string kScheme = "file://";
    if (argument.compare(0, kScheme.size(), kScheme) != 0)
        return ExpandFileName(argument);
    std::string rest = argument.substr(kScheme.size());
    // The host part: empty or "localhost" is this machine.
    if (rest.compare(0, 9, "localhost") == 0)
        rest.erase(0, 9);
    if (rest.empty() || rest.front() != '/')
        return argument;
    // Decoded as bytes, so that a name in any encoding comes back as it is on disk.
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(rest)).toStdString();
}

int PictureArgumentIndex(int argc, char* const* argv)
{
    for (int i = 1; i < argc && argv[i]; ++i)
        if (argv[i][0] != '-')
            return i;
    return 0;
}

std::optional<std::string> TakePictureArgument(int& argc, char** argv)
{
    const int index = PictureArgumentIndex(argc, argv);
    if (index == 0)
        return std::nullopt;
    const std::string path = PicturePathOf(argv[index]);
    for (int i = index; i < argc; ++i)
        argv[i] = argv[i + 1];  // argv[argc] is the null that ends it
    --argc;
    return path;
}

}  // namespace toolkit
