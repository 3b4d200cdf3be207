#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace quorvin::ui {

// Colours are kept as the program's colour codes: &H00BBGGRR& for a fixed colour, and
// &H800000nn& for a system colour that resolves through the palette when drawn. The codes
// given to a widget are kept beside it, so code compares codes, never drawn colours.
namespace ColorCode {
inline constexpr quint32 Black = 0x00000000;
inline constexpr quint32 Green = 0x0000FF00;
inline constexpr quint32 Red = 0x000000FF;
inline constexpr quint32 ButtonFace = 0x8000000F;
inline constexpr quint32 WindowBackground = 0x80000005;
inline constexpr quint32 WindowText = 0x80000008;
inline constexpr quint32 ButtonText = 0x80000012;
} // namespace ColorCode

QColor resolveColor(quint32 code);

void setBackColor(QWidget *widget, quint32 code);
quint32 backColor(const QWidget *widget);
void setForeColor(QWidget *widget, quint32 code);
quint32 foreColor(const QWidget *widget);

} // namespace quorvin::ui
