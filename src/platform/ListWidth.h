#pragma once

class QListWidget;

// Fits a list to its entries: the list takes the width its longest entry needs where its
// window's screen leaves room for that beside the rest of the window, and less where it does
// not; an entry longer than the list is then cut at its end ("...") instead of the list scrolling
// sideways. The width follows the entries as they change and the window as its panels come and go.
void FitListToEntries(QListWidget* list);
