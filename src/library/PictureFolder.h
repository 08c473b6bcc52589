#pragma once
// The pictures folder: JPEG cards named after their answers.
#include <QString>
#include <QStringList>

// "RCPictures" in the user's Documents folder.
QString picturesFolderPath();

// Tells that the pictures folder holds no pictures, naming it as it is on
// this computer (the Documents folder may have another name, say "Dokumente").
QString noPicturesMessage();

// Picture files end in ".jpg"; the answer is the name without that many
// characters, whatever the name ends in.
inline const QString PictureSuffix = QStringLiteral(".jpg");
inline constexpr int PictureSuffixLength = 4;

// A picture is any entry whose name ends in "jpg", in any letter case,
// dot or not, file or folder, hidden or not.
bool isPictureName(const QString& name);

// The expected answer of a picture: its name without its last four
// characters ("Any File.jpg" gives "Any File", "photojpg" gives "phot").
QString pictureAnswer(const QString& name);

// Every entry of `folder` (files and folders, hidden ones too, without "."
// and ".."), sorted by name as a person expects, so that the order is the
// same every time.
QStringList folderListing(const QString& folder);

// Scans the pictures folder into Module1.Pictures, NumPictures and LastN;
// a missing folder is created and counts no pictures (LastN is left).
void scanPictureFolder();
