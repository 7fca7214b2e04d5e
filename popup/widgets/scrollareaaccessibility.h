#pragma once

// Qt's accessible scroll area hands out its children by index without
// checking the index. A client that asks for a child the area no longer has
// (it counted a scroll bar that has since been hidden, as a bubble's content
// shrank) makes it read past its list, and the program crashes. Installed
// once the application exists, after Qt's own widget interfaces, this
// answers for every scroll area that Qt has no more particular interface
// for (text and item views keep theirs): the same children, and no child
// for an index out of range.
namespace ScrollAreaAccessibility {

// Does nothing until the QApplication exists, and after the first time.
void install();

}
