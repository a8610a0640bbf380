#pragma once
// Marks a text of a Qt-free model that reaches the user (a warning, an
// outcome line, a list entry) for translation where it is defined: the
// program keeps the English text, the translation tools collect it under
// its context, and the window shows it translated, through
// QCoreApplication::translate(context, text).
#define TAVRIK_TEXT(context, text) text
