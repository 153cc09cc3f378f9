// Hyperlink: a link target shared by the characters that carry it.
// Records are counted: every Character pointing at one holds a reference,
// and the record is released when the last reference is dropped.
#ifndef QUORVA_HYPERLINK_H
#define QUORVA_HYPERLINK_H

class Fl_Widget;
class Hyperlink;

// Application handler for links: called with the record and its widget.
typedef void (*HyperlinkHandler)(Hyperlink* link, Fl_Widget* data);

class Hyperlink {
public:
    char mUrl[256];             // target, at most 255 bytes
    int mRefCount;              // characters referring to this record
    HyperlinkHandler mHandler;  // null: the desktop opener is used
    Fl_Widget* mpHandlerData;   // handed to mHandler

    // A record with count 0; url is cut to 255 bytes (null gives "").
    explicit Hyperlink(const char* url, HyperlinkHandler handler = nullptr, Fl_Widget* handlerData = nullptr);

    Hyperlink(const Hyperlink&) = delete;
    Hyperlink& operator=(const Hyperlink&) = delete;

    void SetUrl(const char* url);

    // Opens the link: the handler when set, else the desktop's URL opener.
    void Navigate();
};

#endif
