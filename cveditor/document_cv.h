#pragma once
// The CV being edited, as one document: the file it is written to (or the name the editor gave
// it until it has one), its content as its file holds it, whether the last save failed; and the
// page rendered from it, so that what is printed, converted or opened is this CV's page as the
// CV is now, never one left by another CV. OriginesCV keeps, for every CV of the data folder,
// what its Word copy was made from and which photographs no CV owns any more.

#include <QByteArray>
#include <QString>

class DocumentCV {
public:
    // --- the CV file
    // The name, as on disk, of the CV file this document is written to: the file it was opened
    // from or last written. Empty for a CV that has no file yet.
    const QString& fichier() const { return fichier_; }
    // A CV file opened: the document is now that file, and no page of it is rendered yet.
    void ouvert(const QString& nom);
    // The content the screen shows is that of the file, or the user gave up saving it: nothing
    // is left to save.
    void aJour(const QString& contenu);
    // Whether `contenu` differs from what the file holds since the last save or opening.
    bool change(const QString& contenu) const { return contenu != enregistre_; }
    // The last save failed: the screen holds changes no file has.
    bool nonEnregistre() const { return nonEnregistre_; }
    // A save of `contenu` to the file `nom` succeeded.
    void enregistre(const QString& nom, const QString& contenu);
    // A save failed. `nomDonne`: the name it tried was one the editor gave, which the next save
    // gives afresh.
    void echec(bool nomDonne);
    // Whether a failed save was told already (it is told once until a save succeeds).
    bool echecDejaDit() const { return echecSignale_; }
    void echecSignale() { echecSignale_ = true; }

    // --- the name of a CV that has no file yet
    // Whether a save under NomCV's text names the CV (no file, and a name empty or the editor's).
    bool nommeParLEditeur(const QString& nomCV) const
    {
        return fichier_.isEmpty() && (nomCV.isEmpty() || nomCV == nomDonne_);
    }
    // The name the editor gives a CV that has no file yet.
    void nomDonne(const QString& nom) { nomDonne_ = nom; }
    // Whether NomCV's text is a name the editor gave whose save failed: the next save names the
    // CV afresh from what is typed by then. True once.
    bool nomARetirer(const QString& nomCV);

    // --- the rendered page
    // The page file written for the CV whose content was `contenu` at that moment.
    void pageRendue(const QString& cheminPage, const QString& contenu);
    // The CV's content once the rendering's save has named it.
    void renduPour(const QString& contenu)
    {
        if (!empreintePage_.isEmpty())
            contenuRendu_ = contenu;
    }
    // No page of this CV is on the disk (its page model is missing).
    void sansPage();
    // Whether a page was rendered from this CV (it may have changed since).
    bool aUnePage() const { return !empreintePage_.isEmpty(); }
    // Whether the page file holds this CV's page as the CV is now (`contenu`).
    bool pageCourante(const QString& cheminPage, const QString& contenu) const;
    // Whether the missing page model `modele` is to be told (once for this CV).
    bool modeleManquantADire(const QString& modele);

private:
    QString fichier_;
    QString enregistre_;
    bool nonEnregistre_ = false;
    bool echecSignale_ = false;
    QString nomDonne_;
    bool nomProvisoire_ = false;
    QByteArray empreintePage_;
    QString contenuRendu_;
    QString modeleSignale_;
};

// What the outputs kept beside the CV files were made from, recorded in the data folder
// (Origines.txt): the Word copy of a CV and the CV file's content it was made from; the
// photographs and copies left by a CV deleted or renamed, which no CV takes over. Data folders
// without the record keep their copies and photographs as they were.
namespace OriginesCV {

QString cheminRegistre(const QString& dossierDonnees);

// The Word copy `copie` was just made from the CV file `cheminCV` as it is now.
void copieFaite(const QString& dossierDonnees, const QString& copie, const QString& cheminCV);

enum class Copie {
    Absente,  // no copy
    DuCV,     // made from the CV as it is now
    Ancienne, // made from that CV before it last changed
    Inconnue, // made before copies were recorded
    Autre,    // left by another CV (deleted, or renamed away)
};
Copie copie(const QString& dossierDonnees, const QString& copie, const QString& cheminCV);

// A CV leaves its name (deleted, or renamed): its photograph and its Word copy left under that
// name belong to no CV from now on.
void nomQuitte(const QString& dossierDonnees, const QString& nomCV, const QString& copie);

// Whether the file (a photograph, a Word copy) was left by a CV deleted or renamed away, as it
// was then: no CV's own.
bool laissee(const QString& dossierDonnees, const QString& fichier);

// The photograph of the CV of that name, empty when it has none or the one there is not its own.
QString photo(const QString& dossierDonnees, const QString& nomCV);
// A photograph just given to the CV of that name.
void photoPrise(const QString& dossierDonnees, const QString& nomCV);

} // namespace OriginesCV
