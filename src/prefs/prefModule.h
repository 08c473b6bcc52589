#pragma once
// Names as in docs/GLOSSARY.md.
#include <QList>
#include <QString>

#include "platform/TextFiles.h"

// How long the user may be away before an automatic run pauses, in minutes.
inline constexpr int AwayMinutesMin = 1;
inline constexpr int AwayMinutesMax = 30;
inline constexpr int DefaultAwayMinutes = 3;

// One directive line of the preferences file.
class directiveClass {
public:
    QString text;  // the value: everything after the first blank
    QString name;  // the key, in lower case
};

// The settings that live only in the preferences, and the file's reader and writer.
struct prefModuleRecord {
    int Window1Top = 0;
    int Window1Left = 0;
    QString Mode;  // the order saved by "Done", as the file has it
    QString RGBcolor;
    bool MyFontBold = false;
    QString MyFontSize;  // as the file has it; the Setup window reads the step from it
    bool MyKeepScore = false;
    // Later settings: the file holds them only when they differ from these
    // defaults, so a first run writes the classic eleven lines.
    bool PauseWhenAway = true;
    int AwayMinutes = DefaultAwayMinutes;
    bool HoldForFullScreen = true;
    bool ShowTrayIcon = true;
    // The Phrase Maintenance window's size as the user left it; 0 × 0: as it opens.
    int PhraseWindowWidth = 0;
    int PhraseWindowHeight = 0;
    QList<directiveClass> gDirectives;

    // Appends the directives of the file at `path` (empty: no file) to
    // gDirectives; false when there is no file or it cannot be opened.
    bool extractDirectives(const QString& path);
    void loadPrefs();
    // Writes the file; on failure the previous file is left whole and the
    // result says why (the caller decides whether someone is told).
    FileStatus savePrefs();
};

extern prefModuleRecord prefModule;

// "recallo2.txt" in the preferences folder.
QString preferencesFilePath();

// The number at the start of a text (optional sign, digits, optional
// fraction), truncated to a 32-bit integer; 0 when it does not start with one.
int leadingNumber(const QString& text);

// Field n (from 1) of a comma-separated value; empty past the last comma.
QString commaField(const QString& value, int n);
