#pragma once

class QAccessibleEvent;

namespace quorvin::ui {

// Where the windows tell assistive technology of a change (a status note, a new question, a
// new score): QAccessible::updateAccessibility, which passes the event on while a screen
// reader listens. Where none listens Qt drops the event, so a test listens in its place.
using Announcer = void (*)(QAccessibleEvent *event);
extern Announcer announcer;

} // namespace quorvin::ui
