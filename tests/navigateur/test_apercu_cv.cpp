// The CV editor's preview with the real browser: the CV printed to a PDF file keeps its text (read
// back with pdftotext), the print preview still draws it, and what the user types into the CV
// never leads the preview, nor its print, away from the CV.
#include "cveditor/test_fenetre_cv.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QImage>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "platform/navigateur_web.h"

namespace {

using Outils::attendre;

// The text pdftotext reads from a PDF file.
QString textePdf(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf, u"-"_qs});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Answers the print dialogs of its lifetime as a user printing to a PDF file does: the printer
// "Print to File (PDF)", the file's name typed, then the dialog's print button; "Yes" when the
// dialog asks whether to replace the file.
class ImpressionDansUnFichier {
public:
    explicit ImpressionDansUnFichier(const QString& pdf)
    {
        minuterie_.setInterval(50);
        QObject::connect(&minuterie_, &QTimer::timeout, [pdf] {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale || !modale->isVisible())
                return;
            if (auto* question = qobject_cast<QMessageBox*>(modale)) {
                if (QAbstractButton* oui = question->button(QMessageBox::Yes))
                    QTest::mouseClick(oui, Qt::LeftButton);
                return;
            }
            auto* dialogue = qobject_cast<QPrintDialog*>(modale);
            if (!dialogue)
                return;
            auto* imprimantes = dialogue->findChild<QComboBox*>(u"printers"_qs);
            auto* fichier = dialogue->findChild<QLineEdit*>(u"filename"_qs);
            auto* boutons = dialogue->findChild<QDialogButtonBox*>();
            if (!imprimantes || !fichier || !boutons) {
                ADD_FAILURE() << "print dialog without its printers, file name or buttons";
                dialogue->reject();
                return;
            }
            if (fichier->text() == pdf)
                return; // already answered
            imprimantes->setCurrentIndex(imprimantes->count() - 1); // the PDF file comes last
            fichier->setFocus();
            fichier->selectAll();
            QTest::keyClick(fichier, Qt::Key_Delete);
            Outils::taper(fichier, pdf);
            // The click may open the question: it is made once this tick is over.
            QPointer<QPushButton> ok = boutons->button(QDialogButtonBox::Ok);
            QTimer::singleShot(0, [ok] {
                if (ok)
                    QTest::mouseClick(ok, Qt::LeftButton);
            });
        });
        minuterie_.start();
    }

private:
    QTimer minuterie_;
};

class ApercuCV : public TestFenetreCV {
protected:
    void SetUp() override
    {
        TestFenetreCV::SetUp();
        FauxNavigateur::desinstaller();
        ASSERT_TRUE(nav());
    }

    NavigateurWeb* nav() { return qobject_cast<NavigateurWeb*>(cv().WebBrowser1); }

    void remplir()
    {
        FormRedigerCV& f = cv();
        f.Nom->setText(u"Lefèvre-Ørsted"_qs);
        f.Prenom->setText(u"Hélène"_qs);
        f.Fonction->setText(u"Chargée de clientèle"_qs);
        f.Experiences->setPlainText(u"2018 - 2024 : Conseillère bancaire à Besançon"_qs);
        f.Etudes->setPlainText(u"2016 : Master de gestion, université de Franche-Comté"_qs);
        f.Competences->setPlainText(u"Négociation, relation client"_qs);
    }

    // The CV shown again as the user asks for it ("Actualiser"), once its page has loaded.
    void actualiser()
    {
        FormRedigerCV& f = cv();
        QSignalSpy complet(f.WebBrowser1, &Navigateur::DocumentComplete);
        QTest::mouseClick(f.Genere, Qt::LeftButton);
        ASSERT_TRUE(attendre([&] {
            for (const auto& args : complet)
                if (args.value(1).toBool() && args.value(0).toString().endsWith(u"CVtemp.html"_qs))
                    return true;
            return false;
        }));
    }

    QTemporaryDir sorties;
};

} // namespace

// The CV printed to a PDF file keeps its text, accents included, and weighs far less than the
// page drawn as a picture. The print preview still draws the page, also once the printer last
// chosen is a PDF file, and writes no file.
TEST_F(ApercuCV, ImpressionEnPdfGardeLeTexte)
{
    remplir();
    actualiser();
    const QString pdf = sorties.filePath(u"CV Hélène.pdf"_qs);
    ImpressionDansUnFichier reponses(pdf);
    principale->ImprimerCV_Click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(faux.dialogues->messages.isEmpty()) << faux.dialogues->textes().join(u'|').toStdString();
    const QString texte = textePdf(pdf);
    for (const QString& attendu : {u"Hélène"_qs, u"LEFÈVRE-ØRSTED"_qs, u"Chargée de clientèle"_qs,
                                   u"Conseillère bancaire à Besançon"_qs, u"Etudes et diplômes"_qs,
                                   u"Expérience professionnelle"_qs, u"Domaines de compétences"_qs})
        EXPECT_TRUE(texte.contains(attendu, Qt::CaseInsensitive)) << attendu.toStdString() << "\n"
                                                                  << texte.toStdString();

    // The same page drawn on the printer, as a picture.
    QPrinter image(QPrinter::HighResolution);
    image.setOutputFormat(QPrinter::PdfFormat);
    const QString dessin = sorties.filePath(u"dessin.pdf"_qs);
    image.setOutputFileName(dessin);
    QSignalSpy fini(nav()->vue(), &QWebEngineView::printFinished);
    nav()->vue()->print(&image);
    ASSERT_TRUE(fini.wait(120000));
    EXPECT_EQ(textePdf(dessin).trimmed(), QString());
    EXPECT_LT(QFileInfo(pdf).size() * 5, QFileInfo(dessin).size())
        << QFileInfo(pdf).size() << " " << QFileInfo(dessin).size();

    // The preview, with the PDF file as the printer last chosen.
    ASSERT_TRUE(QFile::remove(pdf));
    int pages = 0;
    QTimer minuterie;
    minuterie.setInterval(50);
    QElapsedTimer ouvert;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto* apercu = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        auto* vue = apercu ? apercu->findChild<QPrintPreviewWidget*>() : nullptr;
        if (!vue)
            return;
        if (!ouvert.isValid())
            ouvert.start();
        // Closed once it shows its pages, or when they do not come.
        if (vue->pageCount() == 0 && ouvert.elapsed() < 60000)
            return;
        pages = vue->pageCount();
        QTest::keyClick(apercu, Qt::Key_Escape);
    });
    minuterie.start();
    principale->PrevisualiserCV_Click();
    minuterie.stop();
    EXPECT_GE(pages, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A CV of two pages, printed to a PDF file, runs on from page 1 in every shipped model, and in the
// models of an earlier data folder, which kept each section whole on one page: its career starts on
// page 1, no page ends on a title or a dated line, the last page is more than a line or two, and the
// surname stands whole on its line. So does a CV of one job with forty lines.
TEST_F(ApercuCV, UnCVDeDeuxPagesSImprimeDUnTrait)
{
    QStringList emplois;
    for (int i = 0; i < 14; ++i)
        emplois << u"%1 - %2 : Responsable logistique chez Entreprise %3 à Brest\n"
                   "- Gestion des stocks et des inventaires mensuels du site\n"
                   "- Encadrement d'une équipe de six préparateurs de commandes\n"
                   "- Suivi des indicateurs de qualité et des délais de livraison"_qs.arg(2021 - 2 * i)
                       .arg(2022 - 2 * i)
                       .arg(QChar(u'A' + i));
    QString quarante = u"2015 - 2024 : Chef de projet chez Armor Logistique à Quimper"_qs;
    for (int i = 1; i <= 40; ++i)
        quarante += u"\n- Tâche numéro %1 : coordination des livraisons et suivi des fournisseurs"_qs.arg(i);
    const QStringList titres = {u"Etudes et diplômes"_qs, u"Autres formations"_qs, u"Expérience professionnelle"_qs,
                                u"Domaines de compétences"_qs, u"Langues"_qs, u"Divers"_qs};
    static const QRegularExpression datee(u"^\\d{4}( - \\d{4})? :"_qs);
    const QDir precedents(QStringLiteral(KERVAL_CAS_SOURCE "/modeles_precedents"));
    FormRedigerCV& f = cv();
    f.Nom->setText(u"Kerguelen"_qs);
    f.Prenom->setText(u"Yannick"_qs);
    f.Fonction->setText(u"Responsable logistique"_qs);
    f.Email->setText(u"yk@exemple.fr"_qs);
    f.Etudes->setPlainText(u"1997 : Master de logistique, Brest\n1995 : Licence de gestion, Brest"_qs);
    f.Formations->setPlainText(u"2019 : Habilitation CACES 3\n2016 : Management d'équipe"_qs);
    f.Competences->setPlainText(
        u"Logistique :\n- Gestion des stocks, WMS, SAP\nManagement :\n- Équipes de dix personnes"_qs);
    f.Divers->setPlainText(u"Permis B, voile, course à pied"_qs);
    actualiser();
    QImage portrait(60, 80, QImage::Format_RGB32);
    portrait.fill(Qt::gray);
    ASSERT_TRUE(portrait.save(dossier.chemin(u"Modeles/"_qs + f.NomCV->text() + u".jpg"_qs)));

    int impressions = 0;
    for (const bool anciens : {false, true})
        for (const QString modele : {u"Basic"_qs, u"Classique"_qs, u"Moderne"_qs})
            for (const QString& experiences : {emplois.join(u'\n'), quarante}) {
                SCOPED_TRACE(
                    (modele + (anciens ? u" (earlier folder) "_qs : u" "_qs) + experiences.left(30)).toStdString());
                if (anciens) {
                    const QString fichier = dossier.chemin(u"Modeles/"_qs + modele + u".htm"_qs);
                    QFile::remove(fichier);
                    ASSERT_TRUE(QFile::copy(precedents.filePath(modele + u".htm"_qs), fichier));
                }
                f.Modele->setText(modele + u".htm"_qs);
                f.Experiences->setPlainText(experiences);
                actualiser();
                const QString pdf = sorties.filePath(u"%1-%2.pdf"_qs.arg(modele).arg(++impressions));
                {
                    ImpressionDansUnFichier reponses(pdf);
                    principale->ImprimerCV_Click();
                }
                QStringList pages = textePdf(pdf).split(u'\f');
                while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
                    pages.removeLast();
                ASSERT_GE(pages.size(), 2);
                QList<QStringList> lignes;
                for (const QString& p : pages) {
                    lignes << QStringList();
                    for (const QString& l : p.split(u'\n'))
                        if (!l.trimmed().isEmpty())
                            lignes.last() << l.trimmed();
                }
                const QString texte = pages.join(u'\n');
                EXPECT_TRUE(pages.first().contains(experiences.left(20))) << texte.toStdString();
                EXPECT_GE(lignes.first().size(), 40) << texte.toStdString();
                EXPECT_GT(lignes.last().size(), 2) << texte.toStdString();
                for (qsizetype p = 0; p + 1 < lignes.size(); ++p) {
                    const QString fin = lignes.at(p).last();
                    EXPECT_FALSE(datee.match(fin).hasMatch()) << "page " << p + 1 << " ends with " << fin.toStdString();
                    for (const QString& titre : titres)
                        EXPECT_FALSE(titre.contains(fin, Qt::CaseInsensitive))
                            << "page " << p + 1 << " ends with " << fin.toStdString();
                }
                // Letters spaced out by the model come out of the PDF file with blanks between them.
                EXPECT_TRUE(std::any_of(lignes.first().cbegin(), lignes.first().cend(), [](QString l) {
                    return l.remove(u' ').contains(u"kerguelen"_qs, Qt::CaseInsensitive);
                }))
                    << texte.toStdString();
            }
}

// A PDF file that cannot be written (a full disk) is told in French.
TEST_F(ApercuCV, FichierPdfImpossibleSignale)
{
    remplir();
    actualiser();
    const QString pdf = u"/dev/full"_qs;
    ImpressionDansUnFichier reponses(pdf);
    principale->ImprimerCV_Click();
    ASSERT_EQ(faux.dialogues->messages.size(), 1);
    EXPECT_EQ(faux.dialogues->textes().value(0),
              u"La page n'a pas pu être enregistrée dans le fichier « /dev/full »."_qs);
}

// HTML typed into a box of the CV stays HTML, but a refresh towards another page does not take
// the preview there, nor its print.
TEST_F(ApercuCV, UnRafraichissementTapeNeQuittePasLeCV)
{
    const QString autre = sorties.filePath(u"autre.html"_qs);
    Outils::ecrireOctets(autre, "<html><body><p>Autre page</p></body></html>");
    remplir();
    FormRedigerCV& f = cv();
    f.Objectifs->setFocus();
    Outils::taper(f.Objectifs, u"Évoluer <b>vite</b><meta http-equiv=refresh content=\"0;url="_qs +
                                   adresseFichier(autre) + u"\">"_qs);
    int refusees = 0;
    QObject::connect(nav()->vue()->page(), &QWebEnginePage::loadingChanged, nav(),
                     [&](const QWebEngineLoadingInfo& info) {
                         if (info.url() == QUrl::fromLocalFile(autre) &&
                             info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                             ++refusees;
                     });
    actualiser();
    ASSERT_TRUE(page().contains(u"<b>vite</b><meta http-equiv=refresh"_qs));
    // The page asks for the other one once it has loaded.
    EXPECT_TRUE(attendre([&] { return refusees > 0; }));
    EXPECT_TRUE(nav()->LocationURL().endsWith(u"/Modeles/CVtemp.html"_qs)) << nav()->LocationURL().toStdString();
    EXPECT_TRUE(nav()->innerText().contains(u"Évoluer vite"_qs)) << nav()->innerText().toStdString();

    const QString pdf = sorties.filePath(u"cv.pdf"_qs);
    ImpressionDansUnFichier reponses(pdf);
    principale->ImprimerCV_Click();
    const QString texte = textePdf(pdf);
    EXPECT_TRUE(texte.contains(u"Hélène"_qs)) << texte.toStdString();
    EXPECT_FALSE(texte.contains(u"Autre page"_qs)) << texte.toStdString();
}

// The preview shows the CV's photograph, a file beside the page.
TEST_F(ApercuCV, LaPhotographieDuCVSAffiche)
{
    remplir();
    actualiser();
    const QString nom = cv().NomCV->text();
    ASSERT_FALSE(nom.isEmpty());
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dossier.chemin(u"Modeles/"_qs + nom + u".jpg"_qs)));
    actualiser();
    ASSERT_TRUE(page().contains(u"Photo.jpg"_qs));
    // The width of the page's picture once the engine has read it, -1 before.
    const QString script = u"(function () { var i = [].find.call(document.images, function (i) {"
                           " return /Photo\\.jpg$/.test(i.src); });"
                           " return !i ? -2 : i.complete ? i.naturalWidth : -1; })()"_qs;
    auto largeur = std::make_shared<int>(-1);
    ASSERT_TRUE(attendre([&] {
        auto lue = std::make_shared<std::optional<int>>();
        nav()->vue()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                            [lue](const QVariant& v) { *lue = v.toInt(); });
        if (!attendre([&] { return lue->has_value(); }))
            return false;
        *largeur = **lue;
        return *largeur != -1;
    }));
    EXPECT_EQ(*largeur, 30);
}
