// ridavez-make-pictures: draws every picture file of the game into one folder at build
// time, from a free SVG card deck and our own drawings. Output is the same on every run.

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "tools/pictures/qt/picture_set.h"

namespace {

// Must run before the QGuiApplication is built, because that is when Qt picks its platform plugin.
// The offscreen plugin needs no display; a value already set in the environment wins.
void useOffscreenPlatformUnlessChosen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Returns 1, so that main can print the message and leave with a failure code in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "ridavez-make-pictures: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    useOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the picture files of Ridavez."));
    parser.addHelpOption();
    const QCommandLineOption deckOption(QStringLiteral("deck"),
                                        QStringLiteral("SVG card deck to render the faces from."),
                                        QStringLiteral("file"));
    const QCommandLineOption outOption(QStringLiteral("out"),
                                       QStringLiteral("Folder to write the pictures into."),
                                       QStringLiteral("folder"));
    parser.addOption(deckOption);
    parser.addOption(outOption);
    // Ends the program itself on --help or an unknown option, so the checks below run on arguments
    // that parsed.
    parser.process(app);
    if (!parser.isSet(deckOption) || !parser.isSet(outOption)) {
        return fail(QStringLiteral("both --deck and --out are needed (see --help)"));
    }
    const QDir out(parser.value(outOption));
    // Creates missing parent folders too, and succeeds when the folder is already there.
    if (!out.mkpath(QStringLiteral("."))) {
        return fail(QStringLiteral("cannot create the folder %1").arg(out.path()));
    }
    QString error;
    // The text left in error becomes the message when the call returns false.
    if (!ridavez::writePictureSet(parser.value(deckOption), out, error)) return fail(error);
    return 0;
}
