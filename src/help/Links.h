#pragma once
// Links to the maker's pages and the author's mail address, opened in the
// user's own programs.
#include <QString>

// Opens `url` in the user's browser (a mailto: link in the mail program).
// When nothing on this desktop can open it, says so and shows the address,
// for the user to copy.
void openLink(const QString& url);

// What the user is told when `url` could not be opened.
QString linkNotOpenedMessage(const QString& url);
