// The CV output commands: word-processor copy, printing, page set-up.
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "cveditor/document_cv.h"
#include "cveditor/fichier_cv.h"
#include "cveditor/formrediger_cv.h"
#include "cveditor/rendu_cv.h"
#include "platform/plateforme.h"
#include "shell/dialogs/formconvert.h"
#include "shell/dialogs/miseenpage.h"
#include "shell/mainwindow/export_word.h"
#include "shell/mainwindow/principale.h"
#include "shell/services/systeme.h"

namespace {

// The word-processor copy of the CV open in the editor: documents folder, CV name, ".doc"; empty
// while the CV has no name.
QString copieWord() { return ExportWord::copieDuCV(Forme<FormRedigerCV>().NomCV->text()); }

const QString PasEncoreAffiche = QStringLiteral("Ce CV n'est pas encore affiché : saisissez-le ou ouvrez-le d'abord");

// What the user must do first before the CV can be converted, empty when it can: the editor
// shows the page of a CV (a new CV has none until something is typed in it, while the page file
// may still hold the CV shown before), and that CV has a name. `page` is then its page.
QString avantConversion(QString& page)
{
    if (!Systeme::FormeVisible(FormRedigerCV::NomConception))
        return QStringLiteral("Aucun CV n'est affiché : ouvrez ou rédigez d'abord le CV à convertir au format Word.");
    FormRedigerCV& cv = Forme<FormRedigerCV>();
    page = cv.pageDuCV();
    if (page.isEmpty())
        return PasEncoreAffiche + QStringLiteral(", puis convertissez-le au format Word.");
    if (cv.NomCV->text().isEmpty())
        return QStringLiteral("Ce CV n'a pas encore de nom : saisissez d'abord votre nom dans le CV, puis "
                              "convertissez-le au format Word.");
    return {};
}

void montrer(QWidget& fenetre) { Systeme::AuPremierPlan(&fenetre); }

// A command of a CV icon's menu acts on that icon's CV: the editor opens it first when it shows
// another. False when it does not show it (the user kept the CV shown, or the file is no CV).
bool cvDeLIcone(const Principale& p)
{
    if (p.IndexIcone < 0 || p.IndexIcone > 4)
        return true;
    const QString nom = p.ImageMenu[p.IndexIcone]->toolTip();
    if (nom.isEmpty())
        return false;
    const QString chemin = QDir::current().filePath(QStringLiteral("CV/") + nom);
    FormRedigerCV& cv = Forme<FormRedigerCV>();
    const QString nomCV = FichierCV::nomDepuisChemin(chemin);
    if (cv.document().fichier() != nomCV)
        cv.ChargerFichierCV(chemin);
    return cv.document().fichier() == nomCV;
}

// Whether the page of the CV shown, as the CV is now, is in the preview to be printed; when not,
// the user is told.
bool pageAImprimer()
{
    if (!Forme<FormRedigerCV>().pageDuCV(true).isEmpty())
        return true;
    MsgBox(PasEncoreAffiche + QStringLiteral(", puis imprimez-le."));
    return false;
}

} // namespace

void Principale::MenuConvertirCV_Click()
{
    if (cvDeLIcone(*this))
        montrer(Forme<FormConvert>());
}
void Principale::MenuConvFWord_Click() { montrer(Forme<FormConvert>()); }
void Principale::MenuImprimerCV_Click()
{
    if (cvDeLIcone(*this) && pageAImprimer())
        Forme<FormRedigerCV>().WebBrowser1->imprimer();
}
void Principale::ImprimerCV_Click()
{
    if (pageAImprimer())
        Forme<FormRedigerCV>().WebBrowser1->imprimer();
}
void Principale::PrevisualiserCV_Click()
{
    if (pageAImprimer())
        Forme<FormRedigerCV>().WebBrowser1->apercuAvantImpression();
}
void Principale::MessageTrames_Click() { montrer(Forme<MiseEnPage>()); }

void Principale::ConsulterWord_Click()
{
    const QString message = ExportWord::ouvrir(copieWord());
    if (!message.isEmpty())
        MsgBox(message);
}

void Principale::ConvertirWord()
{
    QString page;
    if (const QString manque = avantConversion(page); !manque.isEmpty()) {
        MsgBox(manque);
        return;
    }
    const QString cible = copieWord();
    // A copy open in the word processor is not replaced under its feet.
    if (QFileInfo::exists(cible) &&
        (ExportWord::enCoursUtilisation(cible) || !QFileInfo(QFileInfo(cible).absolutePath()).isWritable())) {
        MsgBox(QStringLiteral("Le fichier est en cours d'utilisation. Conversion impossible"));
        return;
    }
    const ExportWord::Resultat r = ExportWord::convertir(page, cible);
    if (r.issue != ExportWord::Issue::Fait) {
        MsgBox(r.message);
        return;
    }
    // The copy is this CV's as its file now holds it: the sending window attaches it until the CV
    // changes.
    const FormRedigerCV& cv = Forme<FormRedigerCV>();
    if (!cv.document().fichier().isEmpty() && !cv.document().nonEnregistre())
        OriginesCV::copieFaite(QDir::currentPath(), cible,
                               FichierCV::cheminFichier(QDir::currentPath(), cv.document().fichier()));
    const QString message = ExportWord::ouvrir(cible);
    if (!message.isEmpty())
        MsgBox(QStringLiteral("Le CV a été converti au format Word. ") + message);
}

void Principale::ConvertirODF()
{
    if (!Systeme::FormeVisible(FormRedigerCV::NomConception))
        return;
    const QString programme = ExportWord::programmeTraitementTexte();
    if (programme.isEmpty()) {
        MsgBox(QStringLiteral("LibreOffice est introuvable sur ce poste : le CV ne peut pas y être ouvert."));
        return;
    }
    // The rendered page opens in the word processor; nothing is saved.
    const QString page = Forme<FormRedigerCV>().pageDuCV();
    if (page.isEmpty()) {
        MsgBox(PasEncoreAffiche + u'.');
        return;
    }
    QStringList arguments;
    if (!QFileInfo(programme).fileName().contains(QLatin1String("writer")))
        arguments << QStringLiteral("--writer");
    arguments << page;
    Plateforme::instance().coquille().lancer(programme, arguments, false);
}
