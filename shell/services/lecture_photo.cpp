#include "shell/services/lecture_photo.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "platform/plateforme.h"
#include "shell/services/fichiers_texte.h"

namespace LecturePhoto {

namespace {

QSize reduite(const QSize& taille)
{
    if (taille.width() <= CoteMaximal && taille.height() <= CoteMaximal)
        return taille;
    return taille.scaled(CoteMaximal, CoteMaximal, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

QImage lire(const QByteArray& octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    if (!tampon.open(QIODevice::ReadOnly))
        return {};
    QImageReader lecteur(&tampon);
    // Read at the reduced size straight away: the image reader then needs memory for that size
    // only (PNG and JPEG decode at that size; other formats are reduced after reading).
    const QSize taille = lecteur.size();
    if (taille.isValid() && reduite(taille) != taille)
        lecteur.setScaledSize(reduite(taille));
    return pourEcran(lecteur.read());
}

QImage lireFichier(const QString& chemin)
{
    if (!QFileInfo::exists(chemin))
        return {};
    bool refuse = false;
    const std::optional<QByteArray> octets = FichiersTexte::lireOctets(chemin, &refuse);
    if (refuse)
        return {}; // already told
    QImage image = octets ? lire(*octets) : QImage();
    if (image.isNull())
        MsgBox(QStringLiteral("L'image « %1 » ne peut pas être affichée : le fichier ne contient pas d'image "
                              "lisible.")
                   .arg(chemin));
    return image;
}

QImage pourEcran(const QImage& image)
{
    if (image.isNull() || reduite(image.size()) == image.size())
        return image;
    return image.scaled(reduite(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace LecturePhoto
