#pragma once
// Names as in docs/GLOSSARY.md.
#include <QString>

// A string as Unicode (UTF-16) text. QString already is; the text is put in
// composed form so that offsets count what the user sees as characters.
inline QString UnicodeStringMBS(const QString& text) { return text.normalized(QString::NormalizationForm_C); }
