#pragma once
// A control's place and size read and set in twips, as the CV window's designed layout gives them.
#include <QWidget>

#include "shell/services/twips.h"

namespace GeometrieTwips {

inline int gaucheT(const QWidget* w) { return Twips::depuisPixels(w->x()); }
inline int hautT(const QWidget* w) { return Twips::depuisPixels(w->y()); }
inline int largeurT(const QWidget* w) { return Twips::depuisPixels(w->width()); }
inline int hauteurT(const QWidget* w) { return Twips::depuisPixels(w->height()); }
inline void fixerLargeurT(QWidget* w, double t) { w->resize(qMax(0, Twips::versPixels(t)), w->height()); }
inline void fixerHauteurT(QWidget* w, double t) { w->resize(w->width(), qMax(0, Twips::versPixels(t))); }
inline void fixerGaucheT(QWidget* w, double t) { w->move(Twips::versPixels(t), w->y()); }
inline void fixerHautT(QWidget* w, double t) { w->move(w->x(), Twips::versPixels(t)); }

} // namespace GeometrieTwips
