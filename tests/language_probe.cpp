// Prints the language the game would take in this process's environment.
#include "toolkit/player_language.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts(toolkit::SessionLanguage().toUtf8().constData());
    return 0;
}
