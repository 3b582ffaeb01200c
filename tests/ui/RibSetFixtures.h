#pragma once
// What the rib-set window tests share: the folder's one profile, and typing
// into a number field as a user does.
#include <QAbstractSpinBox>
#include <QString>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

// A thick symmetric rib, 20 % at mid-chord: room for lightening holes; with
// points along its sides, as many as the airfoil reader asks for.
inline constexpr const char* kDiamond =
    "Raute\r\n1 0\r\n0.875 0.025\r\n0.75 0.05\r\n0.5 0.1\r\n0.25 0.05\r\n0 0\r\n0.25 -0.05\r\n0.5 "
    "-0.1\r\n0.75 -0.05\r\n0.875 -0.025\r\n1 0\r\n";

inline std::vector<std::pair<std::string, std::string>> OneProfile() {
  return {{"r.dat", kDiamond}};
}

// Replaces a spin box's text by typing, then Enter.
inline void Type(QAbstractSpinBox* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}
