#include "cveditor/document_cv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "cveditor/fichier_cv.h"
#include "shell/services/fichiers_texte.h"

namespace {

QByteArray empreinte(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
}

// A file's fingerprint; empty when it cannot be read.
QByteArray empreinteFichier(const QString& chemin)
{
    const std::optional<QByteArray> octets = FichiersTexte::lireOctets(chemin);
    return octets ? empreinte(*octets) : QByteArray();
}

} // namespace

void DocumentCV::ouvert(const QString& nom)
{
    fichier_ = nom;
    nomProvisoire_ = false;
    sansPage();
    modeleSignale_.clear();
}

void DocumentCV::aJour(const QString& contenu)
{
    nonEnregistre_ = false;
    enregistre_ = contenu;
}

void DocumentCV::enregistre(const QString& nom, const QString& contenu)
{
    nonEnregistre_ = echecSignale_ = nomProvisoire_ = false;
    nomDonne_.clear();
    fichier_ = nom;
    enregistre_ = contenu;
}

void DocumentCV::echec(bool nomDonne)
{
    nonEnregistre_ = true;
    // Nothing holds that name yet: the next save names the CV from what is typed by then.
    nomProvisoire_ = nomDonne;
}

bool DocumentCV::nomARetirer(const QString& nomCV)
{
    const bool retirer = nomProvisoire_ && fichier_.isEmpty() && nomCV == nomDonne_;
    nomProvisoire_ = false;
    return retirer;
}

void DocumentCV::pageRendue(const QString& cheminPage, const QString& contenu)
{
    empreintePage_ = empreinteFichier(cheminPage);
    contenuRendu_ = contenu;
}

void DocumentCV::sansPage()
{
    empreintePage_.clear();
    contenuRendu_.clear();
}

bool DocumentCV::pageCourante(const QString& cheminPage, const QString& contenu) const
{
    return !empreintePage_.isEmpty() && contenu == contenuRendu_ && empreinteFichier(cheminPage) == empreintePage_;
}

bool DocumentCV::modeleManquantADire(const QString& modele)
{
    if (modeleSignale_ == modele)
        return false;
    modeleSignale_ = modele;
    return true;
}

namespace OriginesCV {

namespace {

const QString GenreCopie = QStringLiteral("copie");
const QString GenreOrpheline = QStringLiteral("orpheline");

QString absolu(const QString& chemin) { return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()); }

// The record: one line per file, its kind, its path and a fingerprint, separated by tabs.
struct Ligne {
    QString genre, chemin;
    QByteArray empreinte;
};

QList<Ligne> lire(const QString& dossierDonnees)
{
    QList<Ligne> lignes;
    for (const QString& l : FichiersTexte::lireLignes(cheminRegistre(dossierDonnees)).value_or(QStringList())) {
        const QStringList champs = l.split(u'\t');
        if (champs.size() == 3)
            lignes.append({champs[0], champs[1], champs[2].toLatin1()});
    }
    return lignes;
}

void ecrire(const QString& dossierDonnees, const QList<Ligne>& lignes)
{
    QStringList texte;
    for (const Ligne& l : lignes)
        texte << l.genre + u'\t' + l.chemin + u'\t' + QString::fromLatin1(l.empreinte);
    FichiersTexte::ecrireLignes(cheminRegistre(dossierDonnees), texte);
}

// The record without the lines of that file, then with `ajout` when it has a fingerprint.
void remplacer(const QString& dossierDonnees, const QString& chemin, const Ligne& ajout)
{
    QList<Ligne> lignes = lire(dossierDonnees);
    const qsizetype avant = lignes.size();
    lignes.removeIf([&](const Ligne& l) { return l.chemin == chemin; });
    if (!ajout.empreinte.isEmpty())
        lignes.append(ajout);
    else if (lignes.size() == avant)
        return;
    ecrire(dossierDonnees, lignes);
}

// Whether the file is one a CV left behind, as it was then.
bool orpheline(const QList<Ligne>& lignes, const QString& chemin)
{
    QByteArray actuelle;
    for (const Ligne& l : lignes)
        if (l.genre == GenreOrpheline && l.chemin == chemin) {
            if (actuelle.isEmpty())
                actuelle = empreinteFichier(chemin);
            if (l.empreinte == actuelle)
                return true;
        }
    return false;
}

} // namespace

QString cheminRegistre(const QString& dossierDonnees) { return dossierDonnees + QStringLiteral("/Origines.txt"); }

void copieFaite(const QString& dossierDonnees, const QString& copie, const QString& cheminCV)
{
    const QString chemin = absolu(copie);
    remplacer(dossierDonnees, chemin, {GenreCopie, chemin, empreinteFichier(cheminCV)});
}

Copie copie(const QString& dossierDonnees, const QString& copie, const QString& cheminCV)
{
    if (copie.isEmpty() || !QFileInfo(copie).isFile())
        return Copie::Absente;
    const QString chemin = absolu(copie);
    const QList<Ligne> lignes = lire(dossierDonnees);
    if (orpheline(lignes, chemin))
        return Copie::Autre;
    for (const Ligne& l : lignes)
        if (l.genre == GenreCopie && l.chemin == chemin)
            return l.empreinte == empreinteFichier(cheminCV) ? Copie::DuCV : Copie::Ancienne;
    return Copie::Inconnue;
}

void nomQuitte(const QString& dossierDonnees, const QString& nomCV, const QString& copie)
{
    for (const QString& fichier : {FichierCV::cheminPhoto(dossierDonnees, nomCV), copie}) {
        if (fichier.isEmpty())
            continue;
        const QString chemin = absolu(fichier);
        remplacer(dossierDonnees, chemin,
                  {GenreOrpheline, chemin, QFileInfo(chemin).isFile() ? empreinteFichier(chemin) : QByteArray()});
    }
}

bool laissee(const QString& dossierDonnees, const QString& fichier)
{
    if (fichier.isEmpty() || !QFileInfo::exists(cheminRegistre(dossierDonnees)) || !QFileInfo(fichier).isFile())
        return false;
    return orpheline(lire(dossierDonnees), absolu(fichier));
}

QString photo(const QString& dossierDonnees, const QString& nomCV)
{
    const QString chemin = FichierCV::cheminPhoto(dossierDonnees, nomCV);
    return laissee(dossierDonnees, chemin) ? QString() : chemin;
}

void photoPrise(const QString& dossierDonnees, const QString& nomCV)
{
    const QString chemin = absolu(FichierCV::cheminPhoto(dossierDonnees, nomCV));
    remplacer(dossierDonnees, chemin, {GenreOrpheline, chemin, {}});
}

} // namespace OriginesCV
