#pragma once

class QTextDocument;
class RtfDocument;

// Shows a rich-text document in a text document: paragraphs with their alignment and
// indents, bold, italic, underline, font size, tabs, line breaks and the escaped characters.
// Everything else of the document is left out of the view (the document itself keeps it).
void renderRtf(const RtfDocument& rtf, QTextDocument& view);
