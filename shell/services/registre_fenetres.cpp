#include "shell/services/registre_fenetres.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// Watches the program's top-level windows: one that goes while it has the activation may leave
// the program without an active window (where no window manager gives the activation back, the
// keys then reach no box), so once it is gone and no window of ours is active, the activation is
// handed back.
class GardienActivation : public QObject {
public:
    // Marks a window unloaded, waiting for its end.
    static constexpr const char* Dechargee = "kervalDechargee";

    explicit GardienActivation(std::function<void()>* retour) : retour_(retour) {}

    // The window is about to go: when it has the activation, it is handed back once it has gone.
    void surDepart(const QObject* fenetre)
    {
        if (!fenetre || fenetre != QApplication::activeWindow())
            return;
        // The desktop may tell that the window lost the activation only later: a window still
        // said active but no longer shown counts as gone.
        QTimer::singleShot(0, this, [this] {
            const QWidget* actif = QApplication::activeWindow();
            if (*retour_ && (!actif || !actif->isVisible()))
                (*retour_)();
        });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // An unloaded window waits hidden for its end, and may still be handed an activation that
        // was on its way: it goes back as from a window that goes.
        if (e->type() == QEvent::Close || e->type() == QEvent::Hide
            || (e->type() == QEvent::WindowActivate && objet->property(Dechargee).toBool()))
            surDepart(objet);
        return false;
    }

private:
    std::function<void()>* retour_;
};

RegistreFenetres& RegistreFenetres::instance()
{
    static RegistreFenetres r;
    return r;
}

void RegistreFenetres::nettoyer() const
{
    entrees_.removeIf([](const Entree& e) { return e.widget.isNull(); });
}

QWidget* RegistreFenetres::trouver(const QString& nom) const
{
    Fenetre* f = trouverFenetre(nom);
    return f ? f->widget() : nullptr;
}

Fenetre* RegistreFenetres::trouverFenetre(const QString& nom) const
{
    nettoyer();
    for (const Entree& e : entrees_)
        if (e.nom == nom)
            return e.fenetre;
    return nullptr;
}

QList<Fenetre*> RegistreFenetres::fenetres() const
{
    nettoyer();
    QList<Fenetre*> l;
    for (const Entree& e : entrees_)
        l << e.fenetre;
    return l;
}

void RegistreFenetres::enregistrer(Fenetre* f)
{
    nettoyer();
    entrees_.append({f->nomConception(), f, QPointer<QWidget>(f->widget())});
    surveillerActivation(f->widget());
}

void RegistreFenetres::surveillerActivation(QWidget* fenetre)
{
    // Every window is watched, as it may stay top-level; a child window of the workspace never is
    // the active window itself (its workspace hands the activation back among its windows).
    if (!fenetre)
        return;
    if (!gardien_)
        gardien_ = new GardienActivation(&retourActivation_);
    fenetre->installEventFilter(gardien_);
}

void RegistreFenetres::decharger(const QString& nom)
{
    nettoyer();
    for (int i = 0; i < entrees_.size(); ++i) {
        if (entrees_[i].nom == nom) {
            QPointer<QWidget> w = entrees_[i].widget;
            entrees_.removeAt(i);
            if (!w)
                return;
            if (gardien_)
                gardien_->surDepart(w.data());
            // A child window sits in a frame of the workspace: the frame goes with it.
            auto* cadre = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            QWidget* partant = cadre ? cadre : w.data();
            // The window may be unloaded from inside an event that Qt is still delivering to it or
            // to the windows around it (an activation goes to every top-level window in turn, a
            // click to the button under the mouse): it is hidden and stilled now, and destroyed once
            // the event loop is back. It is out of the registry already: touching the window
            // through the registry loads a fresh one.
            w->setProperty(GardienActivation::Dechargee, true);
            for (QTimer* minuterie : partant->findChildren<QTimer*>())
                minuterie->stop();
            partant->hide();
            // The workspace lets the frame go as when it is destroyed: the window the user worked
            // in before becomes the active one again, with its focus.
            if (QMdiArea* espace = cadre ? cadre->mdiArea() : nullptr)
                espace->removeSubWindow(cadre);
            // The focus never stays in a window that has gone (hidden, its box runs no leaving
            // handler).
            if (QWidget* focus = QApplication::focusWidget(); focus && (focus == partant || partant->isAncestorOf(focus)))
                focus->clearFocus();
            partant->deleteLater();
            return;
        }
    }
}

void RegistreFenetres::toutDecharger()
{
    nettoyer();
    while (!entrees_.isEmpty())
        decharger(entrees_.last().nom);
}
