#pragma once

// Велимора's windows. Each is built once at start-up, in this order, and
// lives until the program ends:
//
//   MainForm  main window: menu, toolbar, background; opens the others
//   ArCalc    birth-date arcanum        (numerology/arcanum: the number)
//   FR1       one-card spread           (data/catalogue: the card list)
//   ftolk     interpretation            (spread/interpretation: block and view;
//                                        holds the catalogue and the stores)
//   fpifagor  Pythagorean square        (numerology/pythagoras: the counts)
//
// The working windows are only ever shown modally; closing one hides it and
// its controls keep their values for the next showing. The windows gather
// input, call the pure functions named above and write the results back.

class TMainForm;
class TArCalc;
class TFR1;
class Tftolk;
class Tfpifagor;

extern TMainForm *MainForm;
extern TArCalc *ArCalc;
extern TFR1 *FR1;
extern Tftolk *ftolk;
extern Tfpifagor *fpifagor;

namespace windows {

// Creates the five windows in start-up order, each complete with its
// pictures and texts; all but the main one hidden.
void create();

// Destroys them once, at the end of the run.
void destroy();

} // namespace windows
