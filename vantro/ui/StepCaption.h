#pragma once

class QFont;
class QPushButton;
class QString;

// The font of the step buttons' captions.
QFont StepFont();

// A step button's caption fitted to the button's width: in the given font where it fits, else
// in a smaller one down to a least size, else elided with the whole caption as its tooltip.
void FitStepCaption(QPushButton& button, const QString& caption, const QFont& font);
