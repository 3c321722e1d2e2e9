// Entry point of the organizer: the command line is read before any window system is touched,
// so that --help and a missing display are answered plainly.
#include "app/korvcommandlineinfo.h"
#include "app/ui/korvpimapp.h"

#include <cstdio>

int main(int argc, char **argv)
{
    // `argv[0]` is skipped, and the arguments are decoded with the local 8-bit encoding.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CKorvCommandLineInfo commandLine;
    commandLine.parse(arguments);

    // Help is checked before errors, so "--help --db" prints the help and exits 0.
    if (commandLine.helpRequested()) {
        std::fputs(qPrintable(CKorvCommandLineInfo::helpText(QStringLiteral("KorvPIM"))), stdout);
        return 0;
    }
    // A missing option value exits with 2, printing the error and the usage text on stderr.
    if (!commandLine.error().isEmpty()) {
        std::fprintf(stderr, "KorvPIM: %s\n\n%s", qPrintable(commandLine.error()),
                     qPrintable(CKorvCommandLineInfo::helpText(QStringLiteral("KorvPIM"))));
        return 2;
    }
    const bool screenshot = !commandLine.screenshotPath().isEmpty();
    // The platform is chosen only when QT_QPA_PLATFORM is unset. A platform the user set is kept,
    // even for a screenshot.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (screenshot) {
            // This must be set before the application object below is created, since Qt picks its
            // platform plugin then.
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (qEnvironmentVariableIsEmpty("DISPLAY")
                   && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            std::fputs("KorvPIM: there is no display here.\n"
                       "For a picture of the organizer instead:\n"
                       "  KorvPIM --screenshot korvpim.png\n"
                       "or run it in a virtual display:\n"
                       "  xvfb-run -a KorvPIM\n",
                       stderr);
            // Exits with 1 before Qt could fail to connect to a display.
            return 1;
        }
    }
    CKorvPIMApp app(argc, argv, commandLine);
    return app.run();
}
