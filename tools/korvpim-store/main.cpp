// korvpim-store: the store's command-line tool. See CStoreTool::usage().
#include "platform/clock.h"
#include "storetool.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CSystemClock clock;
    CStoreTool tool(out, err, clock);
    QStringList args = app.arguments();
    // Drops the program name so run sees only the tool's own arguments; its return value becomes
    // the exit code.
    args.removeFirst();
    return tool.run(args);
}
