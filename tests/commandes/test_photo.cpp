// The CV photograph commands: attach a picture file, paste the clipboard's picture, delete.
#include <QImageReader>
#include <sys/stat.h>

#include "commandes.h"

namespace {

// A PNG of a black square of `cote` pixels a side, written without ever holding its pixels: its
// rows (a filter byte and the pixels, all zeros) are one literal and then copies of 258 bytes.
QByteArray pngNoir(int cote)
{
    auto grand = [](QByteArray& b, quint32 v) {
        for (int decalage = 24; decalage >= 0; decalage -= 8)
            b += char(v >> decalage);
    };
    const quint64 n = quint64(cote) * (1 + 3 * quint64(cote));
    QByteArray flux("\x78\x01", 2);
    quint32 bits = 0;
    int nb = 0;
    auto code = [&](quint32 c, int longueur) { // most significant bit first
        for (int i = longueur - 1; i >= 0; --i) {
            bits |= ((c >> i) & 1) << nb;
            if (++nb == 8) {
                flux += char(bits);
                bits = nb = 0;
            }
        }
    };
    code(0b110, 3); // the last block, with fixed codes
    code(0x30, 8);  // a zero
    quint64 reste = n - 1;
    for (; reste >= 258; reste -= 258) {
        code(0xC5, 8); // 258 bytes
        code(0, 5);    // from 1 back
    }
    for (; reste > 0; --reste)
        code(0x30, 8);
    code(0, 7); // end of block
    code(0, 7); // the last byte filled
    grand(flux, quint32(n % 65521) << 16 | 1);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto morceau = [&](const char* type, const QByteArray& donnees) {
        const QByteArray corps = type + donnees;
        quint32 crc = 0xFFFFFFFF;
        for (char c : corps)
            for (int k = 0, o = quint8(c); k < 8; ++k, o >>= 1)
                crc = (crc ^ o) & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        grand(png, quint32(donnees.size()));
        png += corps;
        grand(png, ~crc);
    };
    QByteArray entete;
    grand(entete, quint32(cote));
    grand(entete, quint32(cote));
    morceau("IHDR", entete + QByteArray("\x08\x02\x00\x00\x00", 5));
    morceau("IDAT", flux);
    morceau("IEND", {});
    return png;
}

} // namespace

class Photo : public TestCommandes {
protected:
    // The CV "Lefort Anne" loaded in the editor and rendered.
    void SetUp() override
    {
        TestCommandes::SetUp();
        ecrireCV(u"Lefort Anne"_qs, {u"Nom=LEFORT"_qs, u"Prénom=Anne"_qs});
        principale();
        cv().ChargerFichierCV(chemin(u"CV/Lefort Anne.dat"_qs));
        avant = rendus();
    }
    int avant = 0;
};

TEST_F(Photo, RattacherGardeLesProportions)
{
    const QString portrait = image(u"portrait.png"_qs, 300, 400);
    faux.dialogues->fichiersChoisis.push_back(portrait);
    principale().RattacherPhoto_Click();

    EXPECT_EQ(faux.dialogues->titresDialogues, QStringList{u"Sélection d'une photographie"_qs});
    // The file's bytes as they were, under the ".jpg" name.
    EXPECT_EQ(octets(u"Modeles/Lefort Anne.jpg"_qs), Outils::lireOctets(portrait));
    // Shown with its own proportions, within the box above its caption.
    EXPECT_NEAR(double(cv().Photo->width()) / cv().Photo->height(), 300.0 / 400.0, 0.02);
    EXPECT_LT(cv().Photo->geometry().bottom(), cv().Label2->y());
    EXPECT_EQ(apercu().rafraichissements, 1);
    EXPECT_EQ(rendus(), avant + 1);
    EXPECT_TRUE(page().contains(u"Photo.jpg"_qs));
    EXPECT_TRUE(faux.dialogues->messages.isEmpty());

    faux.dialogues->fichiersChoisis.push_back(image(u"carre.gif"_qs, 50, 50, "JPG"));
    principale().RattacherPhoto_Click();
    EXPECT_EQ(cv().Photo->width(), cv().Photo->height());

    // A landscape photograph keeps its proportions when the CV is opened again, in a new editor.
    faux.dialogues->fichiersChoisis.push_back(image(u"paysage.png"_qs, 400, 300));
    principale().RattacherPhoto_Click();
    EXPECT_NEAR(double(cv().Photo->width()) / cv().Photo->height(), 4.0 / 3.0, 0.03);
    RegistreFenetres::instance().decharger(FormRedigerCV::NomConception);
    cv().ChargerFichierCV(chemin(u"CV/Lefort Anne.dat"_qs));
    EXPECT_NEAR(double(cv().Photo->width()) / cv().Photo->height(), 4.0 / 3.0, 0.03);
    EXPECT_LT(cv().Photo->geometry().bottom(), cv().Label2->y());

    // A scan of 10 000 pixels a side, a PNG under a ".jpg" name, far over what the image reader
    // takes whole: shown, and again when the CV is opened.
    const QString scan = QDir(ailleurs.path()).filePath(u"scan.jpg"_qs);
    Outils::ecrireOctets(scan, pngNoir(10000));
    faux.dialogues->fichiersChoisis.push_back(scan);
    principale().RattacherPhoto_Click();
    EXPECT_EQ(octets(u"Modeles/Lefort Anne.jpg"_qs), Outils::lireOctets(scan));
    EXPECT_EQ(cv().Photo->width(), cv().Photo->height());
    RegistreFenetres::instance().decharger(FormRedigerCV::NomConception);
    cv().ChargerFichierCV(chemin(u"CV/Lefort Anne.dat"_qs));
    const QImage montree = cv().Photo->pixmap().toImage();
    EXPECT_EQ(montree.width(), montree.height());
    EXPECT_EQ(montree.pixelColor(montree.rect().center()), QColor(Qt::black));
    EXPECT_EQ(cv().Photo->width(), cv().Photo->height());
    EXPECT_TRUE(faux.dialogues->messages.isEmpty());
}

TEST_F(Photo, RattacherSansNomEcritPointJpg)
{
    cv().NomCV->clear();
    faux.dialogues->fichiersChoisis.push_back(image(u"p.png"_qs, 10, 10));
    principale().RattacherPhoto_Click();
    EXPECT_TRUE(existe(u"Modeles/.jpg"_qs));
}

TEST_F(Photo, RattacherAnnuleOuIlliblelaisseLaPhotoPrecedente)
{
    ecrire(u"Modeles/Lefort Anne.jpg"_qs, Outils::lireOctets(image(u"avant.png"_qs, 20, 20)));
    const QByteArray precedente = octets(u"Modeles/Lefort Anne.jpg"_qs);
    const QSize taille = cv().Photo->size();

    principale().RattacherPhoto_Click(); // cancelled
    EXPECT_TRUE(faux.dialogues->messages.isEmpty());

    const QString texte = QDir(ailleurs.path()).filePath(u"pas une image.jpg"_qs);
    Outils::ecrireOctets(texte, "ceci n'est pas une image");
    faux.dialogues->fichiersChoisis.push_back(texte);
    principale().RattacherPhoto_Click();
    EXPECT_EQ(faux.dialogues->textes(),
              QStringList{u"Le fichier pas une image.jpg n'est pas une image lisible. La photographie n'a pas été "
                          "changée."_qs});

    // A FIFO chosen, no program writing into it: refused at once, the file named.
    const QString tube = QDir(ailleurs.path()).filePath(u"tube.jpg"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    faux.dialogues->fichiersChoisis.push_back(tube);
    principale().RattacherPhoto_Click();
    EXPECT_EQ(faux.dialogues->textes().value(1), FichiersTexte::messageRefus(tube, u"un tube nommé (FIFO)"_qs));

    // A write that fails keeps the earlier photograph whole.
    FichiersTexte::simulerEchecEcriture(true);
    faux.dialogues->fichiersChoisis.push_back(image(u"nouvelle.png"_qs, 30, 40));
    principale().RattacherPhoto_Click();
    FichiersTexte::simulerEchecEcriture(false);
    EXPECT_EQ(faux.dialogues->messages.size(), 3);

    EXPECT_EQ(octets(u"Modeles/Lefort Anne.jpg"_qs), precedente);
    EXPECT_EQ(cv().Photo->size(), taille);
    EXPECT_EQ(rendus(), avant);

    // A photograph file that holds no picture: opening the CV says so, naming it.
    ecrire(u"Modeles/Lefort Anne.jpg"_qs, "abimee");
    faux.dialogues->messages.clear();
    RegistreFenetres::instance().decharger(FormRedigerCV::NomConception);
    cv().ChargerFichierCV(chemin(u"CV/Lefort Anne.dat"_qs));
    EXPECT_EQ(faux.dialogues->textes(), QStringList{u"L'image « %1 » ne peut pas être affichée : le fichier ne "
                                                    "contient pas d'image lisible."_qs
                                                        .arg(chemin(u"Modeles/Lefort Anne.jpg"_qs))});
}

TEST_F(Photo, CollerEcritUnePhotoQueLeCVRetrouve)
{
    faux.pressePapiers->fixerTexte(u"du texte"_qs);
    principale().CollerPhoto_Click();
    EXPECT_FALSE(existe(u"Modeles/Lefort Anne.jpg"_qs));
    EXPECT_EQ(rendus(), avant);

    QImage image(64, 80, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30, 128));
    faux.pressePapiers->fixerImage(image);
    const QSize taille = cv().Photo->size();
    principale().CollerPhoto_Click();
    EXPECT_EQ(cv().Photo->size(), taille);
    EXPECT_EQ(rendus(), avant + 1);
    QImageReader lecteur(chemin(u"Modeles/Lefort Anne.jpg"_qs));
    EXPECT_EQ(lecteur.format(), QByteArray("jpeg"));
    EXPECT_EQ(lecteur.size(), QSize(64, 80));

    // Reopening the CV shows the pasted picture again.
    RegistreFenetres::instance().decharger(FormRedigerCV::NomConception);
    cv().ChargerFichierCV(chemin(u"CV/Lefort Anne.dat"_qs));
    EXPECT_EQ(cv().Photo->pixmap().size(), QSize(64, 80));
    EXPECT_TRUE(faux.dialogues->messages.isEmpty());
}

TEST_F(Photo, SupprimerSansMessage)
{
    ecrire(u"Modeles/Lefort Anne.jpg"_qs, Outils::lireOctets(image(u"p.png"_qs, 20, 20)));
    cv().VisualisationCV();
    ASSERT_TRUE(existe(u"Modeles/Photo.jpg"_qs));
    avant = rendus();
    principale().SupprimerPhoto_Click();
    EXPECT_FALSE(existe(u"Modeles/Lefort Anne.jpg"_qs));
    EXPECT_FALSE(existe(u"Modeles/Photo.jpg"_qs));
    EXPECT_TRUE(cv().Photo->pixmap().isNull());
    EXPECT_FALSE(page().contains(u"Photo.jpg"_qs));

    // Again, with no photograph left: still no message, the CV is rendered.
    principale().SupprimerPhoto_Click();
    EXPECT_EQ(rendus(), avant + 2);
    EXPECT_TRUE(faux.dialogues->messages.isEmpty());
}
