#pragma once
// The job-board list of the register window's web panel and its file Listesites.txt in the
// data folder: one board a line, its label in capitals, blanks, its address.

#include <QString>
#include <QStringList>

namespace ListeSites {

// The offers start page that the web panel opens first.
QString adressePageOffres();
// "Listesites.txt"
QString nomFichier();
// The 200 built-in rows, in list order.
const QStringList& lignesIntegrees();

// Writes the built-in rows to the file when nothing exists at that path; false when the file
// was already there (it is then left alone) or could not be written.
bool ecrireSiAbsent(const QString& chemin);
// The longest line of a board (its label and its address) and the largest file: a longer line
// is left out, a larger file is not read (a list of boards is a few kilobytes).
inline constexpr qsizetype LongueurMaxLigne = 4000;
inline constexpr qint64 TailleMax = 1024 * 1024;
// The lines of the file that hold a "/", in file order; empty when it cannot be read. `refus`
// gets what the user is told of what was left out (empty when nothing was).
QStringList lire(const QString& chemin, QString* refus = nullptr);
// The list of the window's load: the file of that folder, written first when missing; what was
// left out of it is told.
QStringList charger(const QString& dossier);
// The address of a row: from its first "http" to its end; empty when it holds none.
QString adresseDeLigne(const QString& ligne);

} // namespace ListeSites
