#pragma once
// Pictures read for the screen: the CV editor's photograph box and the photograph commands.
// A picture larger than the screen can use is read reduced, in its own proportions, so that a
// large photograph (a 10 000-pixel scan) is shown rather than refused by the image reader's
// memory limit.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace LecturePhoto {

// The longest side, in pixels, of a picture read for the screen.
constexpr int CoteMaximal = 1024;

// The picture these bytes hold, its format read from them, reduced to CoteMaximal when larger;
// a null image when they hold none that can be read.
QImage lire(const QByteArray& octets);
// The same from a file. A file that is there but holds no picture that can be shown is told to
// the user, naming it; a missing file is not.
QImage lireFichier(const QString& chemin);
// A picture already in memory (the clipboard's), reduced as above.
QImage pourEcran(const QImage& image);

} // namespace LecturePhoto
