#pragma once
// The static text of the forms.
#include <QLabel>
#include <QRect>
#include <QString>

namespace velkori {

// A label named Name at Geometry in Parent: plain text, top-left aligned.
// Its accelerator, if any, moves the focus to Buddy.
QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, QRect Geometry,
                  QWidget* Buddy = nullptr);

} // namespace velkori
