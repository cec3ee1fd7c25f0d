#pragma once

#include <Qt>

// The keyboard table of a diagram window: what a key does, the first matching row winning.
enum class DiagramKeyAction
{
    None,
    MoveSelection,   // arrows
    ResizeSelection, // Shift + arrows
    Delete,          // Delete
    Cut,             // Shift + Delete, Control + X
    Paste,           // Shift + Insert, Control + V
    Duplicate,       // Insert
    Properties,      // Control + Enter
    SelectAll,       // Control + A
    Copy,            // Control + C
    Undo,            // Control + Z
    ToBack,          // Control + Page Down
    ToFront,         // Control + Page Up
    Down,            // Page Down
    Up,              // Page Up
};

// The row a key falls under, among the rows whose bit is set in keyInterface (DiagramKeyBits).
// Escape and the keypad's plus and minus are not in the table: they act after it.
DiagramKeyAction DiagramKeyTableAction(int key, Qt::KeyboardModifiers modifiers, int keyInterface);
