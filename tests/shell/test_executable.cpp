// The built program, started as a user starts it (offscreen, 1280 x 1024, or on a real X server
// with a window manager), against a temporary data folder: start-up ages the register, a SIGTERM
// closes it cleanly, moving from one window to another never ends it.
#include <algorithm>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

#include "commun.h"

namespace {

class Executable : public ::testing::Test {
protected:
    DossierTemporaire dossier;

    // On the offscreen screen, or on the X display given.
    std::unique_ptr<QProcess> lancer(int largeur = 1280, int hauteur = 1024, const QString& affichage = {})
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = environnementKerval(dossier.appData(), largeur, hauteur);
        if (!affichage.isEmpty()) {
            env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
            env.insert(u"DISPLAY"_qs, affichage);
        }
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(KERVAL_EXECUTABLE), {});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // Waits until the test holds or the time runs out, the program running meanwhile.
    template <class Test>
    bool attendre(QProcess& p, int ms, Test test)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (chrono.elapsed() < ms) {
            if (test())
                return true;
            if (p.state() != QProcess::Running)
                return test();
            p.waitForFinished(100);
        }
        return test();
    }

    void arreter(QProcess& p)
    {
        ASSERT_EQ(p.state(), QProcess::Running)
            << "ended by itself, " << (p.exitStatus() == QProcess::CrashExit ? "crashed" : "code ") << p.exitCode()
            << "\n" << p.readAll().toStdString();
        Outils::signaler(p, SIGTERM); // handled as closing the main window
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAll().toStdString();
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }
};

QString iso(int joursAvant) { return QDate::currentDate().addDays(-joursAvant).toString(Qt::ISODate); }

// A real X server with a real window manager (Xvfb and openbox), driven by real input (xdotool):
// what the offscreen platform cannot show, the activation going from one top-level window to
// another as the desktop hands it.
class BureauX {
public:
    ~BureauX()
    {
        for (QProcess* p : {&gestionnaire_, &serveur_}) {
            Outils::signaler(*p, SIGTERM);
            p->waitForFinished(10000);
        }
    }
    // The program this needs that is not installed, if any.
    static QString manquant()
    {
        for (const char* programme : {"Xvfb", "openbox", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromUtf8(programme)).isEmpty())
                return QString::fromUtf8(programme);
        return {};
    }
    // Empty when it runs; else why not.
    QString demarrer()
    {
        // The server picks a free display and names it once it accepts clients.
        serveur_.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-nolisten"_qs, u"tcp"_qs, u"-screen"_qs, u"0"_qs,
                                    u"1280x1024x24"_qs});
        serveur_.waitForStarted(30000);
        QElapsedTimer chrono;
        chrono.start();
        while (!serveur_.canReadLine() && serveur_.state() == QProcess::Running && chrono.elapsed() < 30000)
            serveur_.waitForReadyRead(100);
        const QString numero = QString::fromLatin1(serveur_.readLine()).trimmed();
        if (numero.isEmpty())
            return u"Xvfb did not start: "_qs + QString::fromLocal8Bit(erreursServeur());
        affichage = u":"_qs + numero;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_qs, affichage);
        gestionnaire_.setProcessEnvironment(env);
        gestionnaire_.setProcessChannelMode(QProcess::MergedChannels);
        gestionnaire_.start(u"openbox"_qs, {u"--sm-disable"_qs});
        gestionnaire_.waitForStarted(30000);
        // openbox says on the root window that it manages the screen.
        auto finis = [&] {
            return gestionnaire_.state() == QProcess::NotRunning || serveur_.state() == QProcess::NotRunning;
        };
        if (!attendre([&] {
                return finis()
                       || lancerX(u"xprop"_qs, {u"-root"_qs, u"_NET_SUPPORTING_WM_CHECK"_qs}).contains(u"window id"_qs);
            }, 60000) || finis())
            return u"openbox did not start on %1: "_qs.arg(affichage) + QString::fromLocal8Bit(gestionnaire_.readAll())
                   + QString::fromLocal8Bit(erreursServeur());
        return {};
    }
    // xdotool's output, trimmed.
    QString xdotool(const QStringList& arguments) const { return lancerX(u"xdotool"_qs, arguments); }
    // Whether a visible window of that title is a dialog (a message box), whatever else bears
    // the same title.
    bool dialogue(const QString& titre) const
    {
        const auto l = fenetres(titre);
        return std::any_of(l.begin(), l.end(), [this](const auto& f) {
            return lancerX(u"xprop"_qs, {u"-id"_qs, f.first, u"_NET_WM_WINDOW_TYPE"_qs})
                .contains(u"_NET_WM_WINDOW_TYPE_DIALOG"_qs);
        });
    }
    // The visible windows of that title, with their place on the screen.
    QList<QPair<QString, QRect>> fenetres(const QString& titre) const
    {
        QList<QPair<QString, QRect>> l;
        for (const QString& id : xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--name"_qs, u"^"_qs + titre + u"$"_qs})
                                     .split(u'\n', Qt::SkipEmptyParts)) {
            const QMap<QString, QString> v = valeurs(xdotool({u"getwindowgeometry"_qs, u"--shell"_qs, id}));
            l.append({id, QRect(v[u"X"_qs].toInt(), v[u"Y"_qs].toInt(), v[u"WIDTH"_qs].toInt(), v[u"HEIGHT"_qs].toInt())});
        }
        return l;
    }
    QPoint souris() const
    {
        const QMap<QString, QString> v = valeurs(xdotool({u"getmouselocation"_qs, u"--shell"_qs}));
        return {v[u"X"_qs].toInt(), v[u"Y"_qs].toInt()};
    }
    // Polls the condition (xdotool's answers) until it holds or the limit passes.
    static bool attendre(const std::function<bool()>& condition, int limiteMs = 30000)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!condition()) {
            if (chrono.elapsed() > limiteMs)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    QString affichage;

private:
    QString lancerX(const QString& programme, const QStringList& arguments) const
    {
        QProcess x;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_qs, affichage);
        x.setProcessEnvironment(env);
        x.start(programme, arguments);
        x.waitForFinished(20000);
        return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
    }
    static QMap<QString, QString> valeurs(const QString& shell)
    {
        QMap<QString, QString> v;
        for (const QString& ligne : shell.split(u'\n'))
            v.insert(ligne.section(u'=', 0, 0), ligne.section(u'=', 1));
        return v;
    }
    QByteArray erreursServeur() { return serveur_.readAllStandardError(); }
    QProcess serveur_;
    QProcess gestionnaire_;
};

} // namespace

TEST_F(Executable, DemarrageVieillitLeRegistreEtSArretProprement)
{
    const QString registre = dossier.chemin(u"Kerval.mdb"_qs);
    creerRegistre(registre, {
                                {u"Envoi31"_qs, u"EMISE - EN ATTENTE DE REPONSE"_qs, iso(31), {}},
                                {u"Envoi30"_qs, u"EMISE - EN ATTENTE DE REPONSE"_qs, iso(30), {}},
                                {u"Rdv40"_qs, u"ENTRETIEN A EFFECTUER"_qs, {}, iso(40)},
                                {u"Rdv1"_qs, u"ENTRETIEN A EFFECTUER"_qs, {}, iso(1)},
                            });
    ecrireFichier(dossier.chemin(u"CV/Lefort Anne.dat"_qs), "Nom=Lefort\r\n");
    auto p = lancer();
    EXPECT_TRUE(attendre(*p, 30000, [&] {
        return statutDe(registre, u"Envoi31"_qs) == u"EMISE - SANS REPONSE"_qs;
    })) << p->readAll().toStdString();
    // The rest of the start-up: home screen, bar, the splash closing.
    p->waitForFinished(3000);
    arreter(*p);
    EXPECT_EQ(statutDe(registre, u"Envoi31"_qs), u"EMISE - SANS REPONSE"_qs);
    EXPECT_EQ(statutDe(registre, u"Envoi30"_qs), u"EMISE - EN ATTENTE DE REPONSE"_qs);
    EXPECT_EQ(statutDe(registre, u"Rdv40"_qs), u"SANS REPONSE APRES ENTRETIEN"_qs);
    EXPECT_EQ(statutDe(registre, u"Rdv1"_qs), u"ENTRETIEN EFFECTUE - ATTENTE REPONSE"_qs);
    for (const char* nom : {"CV", "Lettres", "Cand", "Modeles", "Visualisation"})
        EXPECT_TRUE(QFileInfo(dossier.chemin(QString::fromUtf8(nom))).isDir()) << nom;
    EXPECT_EQ(Outils::lireOctets(dossier.chemin(u"CV/Lefort Anne.dat"_qs)), QByteArray("Nom=Lefort\r\n"));
}

TEST_F(Executable, MauvaisesEntreesSansPlantage)
{
    const QString registre = dossier.chemin(u"Kerval.mdb"_qs);
    const QByteArray texte("Ceci n'est pas un registre.\r\n");
    ecrireFichier(registre, texte);
    QDir().mkpath(dossier.chemin(u"CV"_qs));
    {
        QFile gros(dossier.chemin(u"CV/A gros.dat"_qs));
        ASSERT_TRUE(gros.open(QIODevice::WriteOnly));
        ASSERT_TRUE(gros.resize(50LL * 1024 * 1024));
    }
    QDir().mkpath(dossier.chemin(u"CV/B dossier.dat"_qs));
    auto p = lancer();
    // Start-up lays down what is missing around the user's files, and keeps running.
    EXPECT_TRUE(attendre(*p, 30000, [&] { return QFileInfo(dossier.chemin(u"Cand"_qs)).isDir(); }));
    p->waitForFinished(4000);
    arreter(*p);
    EXPECT_EQ(Outils::lireOctets(registre), texte);
    EXPECT_EQ(QFileInfo(dossier.chemin(u"CV/A gros.dat"_qs)).size(), 50LL * 1024 * 1024);
    EXPECT_TRUE(QFileInfo(dossier.chemin(u"CV/B dossier.dat"_qs)).isDir());
}

TEST_F(Executable, UnSignalDArretFermeAussiLeMessageDUnPetitEcran)
{
    // On a 800 x 600 screen, start-up waits on its message; a SIGTERM must still end the program.
    auto p = lancer(800, 600);
    p->waitForFinished(4000);
    arreter(*p);
}

TEST_F(Executable, UnSecondExemplaireSArreteSansToucherAuPremierQuiResteSeulApresUnArretBrutal)
{
    const QString registre = dossier.chemin(u"Kerval.mdb"_qs);
    creerRegistre(registre, {{u"Envoi31"_qs, u"EMISE - EN ATTENTE DE REPONSE"_qs, iso(31), {}}});
    const QString verrou = dossier.chemin(u".Kerval.verrou"_qs);
    auto detenteur = [&] { return Outils::lireOctets(verrou).split('\n').value(0).toLongLong(); };
    auto premier = lancer();
    ASSERT_TRUE(attendre(*premier, 30000, [&] {
        return statutDe(registre, u"Envoi31"_qs) == u"EMISE - SANS REPONSE"_qs && detenteur() == premier->processId();
    })) << premier->readAll().toStdString();
    premier->waitForFinished(3000); // the rest of the start-up

    // Started again on the same folder (a double-click too many): the second copy ends at once,
    // and the folder is left as the first one keeps it.
    const QStringList avant = etatDossier(dossier.donnees());
    auto second = lancer();
    ASSERT_TRUE(second->waitForFinished(30000))
        << "the first copy " << (premier->state() == QProcess::Running ? "still runs" : "has ended") << "\n"
        << second->readAll().toStdString();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();
    EXPECT_EQ(premier->state(), QProcess::Running);
    EXPECT_EQ(detenteur(), premier->processId());
    EXPECT_EQ(etatDossier(dossier.donnees()), avant);

    // The first one killed: its lock stays behind, and the next start takes it over.
    Outils::signaler(*premier, SIGKILL);
    ASSERT_TRUE(premier->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(verrou));
    auto troisieme = lancer();
    EXPECT_TRUE(attendre(*troisieme, 30000, [&] { return detenteur() == troisieme->processId(); }))
        << troisieme->readAll().toStdString();
    troisieme->waitForFinished(3000);
    arreter(*troisieme);
    EXPECT_FALSE(QFileInfo::exists(verrou)); // a copy that ends lets its folder go
}

TEST_F(Executable, SousUnVraiBureauPasserDUneFenetreALAutreNeLArretePas)
{
    if (const QString programme = BureauX::manquant(); !programme.isEmpty())
        GTEST_SKIP() << programme.toStdString() << " is not installed";
    BureauX x;
    const QString pourquoi = x.demarrer();
    ASSERT_TRUE(pourquoi.isEmpty()) << pourquoi.toStdString();
    auto p = lancer(1280, 1024, x.affichage);
    auto enVie = [&] {
        p->waitForFinished(0); // notes an end that came meanwhile
        return p->state() == QProcess::Running;
    };
    // The main window and its highlight bar, both titled "Kerval": the start-up is over.
    QString principale;
    auto barre = [&]() -> std::optional<QPair<QString, QRect>> {
        for (const auto& f : x.fenetres(u"Kerval"_qs))
            if (f.second.height() < 200)
                return f;
        return std::nullopt;
    };
    auto demarre = [&] {
        principale.clear();
        return BureauX::attendre([&] {
            for (const auto& f : x.fenetres(u"Kerval"_qs))
                if (f.second.width() > 1000)
                    principale = f.first;
            return !enVie() || (!principale.isEmpty() && barre());
        }, 60000) && enVie();
    };
    ASSERT_TRUE(demarre()) << p->readAll().toStdString();
    auto clic = [&](int gauche, int haut) {
        x.xdotool({u"mousemove"_qs, u"--window"_qs, principale, QString::number(gauche), QString::number(haut)});
        x.xdotool({u"click"_qs, u"1"_qs});
    };
    auto statistiques = [&] { return x.fenetres(u"Statistiques"_qs); };

    // The statistics from the home screen: the mouse over the menu's background, then over
    // "Statistiques, calendrier et alertes"; the bar glides under it, and a click on the bar
    // carries it out.
    auto ouvrirStatistiques = [&] {
        x.xdotool({u"mousemove"_qs, u"--window"_qs, principale, u"200"_qs, u"800"_qs});
        x.xdotool({u"mousemove"_qs, u"--window"_qs, principale, u"700"_qs, u"594"_qs});
        QRect avant;
        ASSERT_TRUE(BureauX::attendre([&] {
            const auto b = barre();
            const QRect ici = b ? b->second : QRect();
            const bool pret = ici.contains(x.souris()) && ici == avant;
            avant = ici;
            return pret || !enVie();
        })) << "the bar never came under the mouse";
        x.xdotool({u"click"_qs, u"1"_qs});
        // Shown, and the active window: the desktop has handed it the activation.
        ASSERT_TRUE(BureauX::attendre([&] {
            const auto s = statistiques();
            return (!s.isEmpty() && x.xdotool({u"getactivewindow"_qs}) == s[0].first) || !enVie();
        })) << "no active statistics window";
        ASSERT_TRUE(enVie()) << p->readAll().toStdString();
    };
    // Whatever makes the main window the active one closes the statistics, and Kerval goes on.
    auto principaleActivee = [&](const char* comment, const std::function<void()>& geste) {
        SCOPED_TRACE(comment);
        ouvrirStatistiques();
        if (HasFatalFailure())
            return;
        geste();
        EXPECT_TRUE(BureauX::attendre([&] { return statistiques().isEmpty(); }));
        // The main window answers again: the bar comes back under the mouse over the menu.
        x.xdotool({u"mousemove"_qs, u"--window"_qs, principale, u"200"_qs, u"800"_qs});
        EXPECT_TRUE(BureauX::attendre([&] { return barre() || !enVie(); }));
        ASSERT_TRUE(enVie()) << "ended by itself, "
                             << (p->exitStatus() == QProcess::CrashExit ? "crashed, signal " : "code ") << p->exitCode()
                             << "\n" << p->readAll().toStdString();
    };
    const QList<QPair<const char*, std::function<void()>>> gestes{
        {"a click on the banner", [&] { clic(800, 40); }},
        {"Alt+Tab", [&] { x.xdotool({u"key"_qs, u"alt+Tab"_qs}); }},
        {"Retour au menu principal", [&] { clic(70, 40); }},
        {"the statistics minimised", [&] { x.xdotool({u"windowminimize"_qs, statistiques().value(0).first}); }},
    };
    for (const auto& [comment, geste] : gestes) {
        principaleActivee(comment, geste);
        ASSERT_FALSE(HasFatalFailure());
    }
    arreter(*p);

    // The about box, from the logo, then the main window closed with Alt+F4: the about box goes
    // with it, and the program ends.
    p = lancer(1280, 1024, x.affichage);
    ASSERT_TRUE(demarre()) << p->readAll().toStdString();
    // A new CV by a double click on the desktop's "+", a name typed into its identity, then
    // Ctrl+F4 closes the editor, which first asks about the CV it cannot save yet; also where the
    // desktop's key bindings give a frame's "Close" only Ctrl+W. The editor opens inside the main
    // window, unseen by the desktop: the keys go again until the question comes.
    x.xdotool({u"mousemove"_qs, u"--window"_qs, principale, u"174"_qs, u"29"_qs});
    x.xdotool({u"click"_qs, u"--repeat"_qs, u"2"_qs, u"--delay"_qs, u"80"_qs, u"1"_qs});
    const bool demande = BureauX::attendre([&] {
        x.xdotool({u"type"_qs, u"Paul Durand"_qs});
        x.xdotool({u"key"_qs, u"ctrl+F4"_qs});
        return BureauX::attendre([&] { return x.dialogue(u"Kerval"_qs) || !enVie(); }, 3000);
    }, 60000);
    ASSERT_TRUE(demande && enVie()) << "Ctrl+F4 asked nothing";
    x.xdotool({u"key"_qs, u"Return"_qs}); // OK: the editor goes without the CV
    ASSERT_TRUE(BureauX::attendre([&] { return !x.dialogue(u"Kerval"_qs) || !enVie(); }));
    clic(1140, 40);
    ASSERT_TRUE(BureauX::attendre([&] {
        const auto a = x.fenetres(u"A propos de Kerval"_qs);
        return (!a.isEmpty() && x.xdotool({u"getactivewindow"_qs}) == a[0].first) || !enVie();
    })) << "no active about box";
    x.xdotool({u"windowactivate"_qs, u"--sync"_qs, principale});
    x.xdotool({u"key"_qs, u"alt+F4"_qs});
    ASSERT_TRUE(p->waitForFinished(30000)) << "still running, the about box "
                                           << (x.fenetres(u"A propos de Kerval"_qs).isEmpty() ? "gone" : "alone");
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << p->readAll().toStdString();
    EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
}
