#pragma once

#include "device/Event.h"
#include "xmpp/threads/MessageHandler.h"
#include "xmpp/xml/ExpatEventArgs.h"
#include "xmpp/xml/XmlParseHandler.h"
#include "xmpp/xml/XmlParserLimits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

// The reader under XmlParser: feeds bytes to expat on the calling thread (the
// network thread) and turns what it reads into start-tag, end-tag and text
// events in document order. Text is delivered per run between two tags, white
// space only runs dropped (CDATA content kept); XML declarations, comments
// and processing instructions produce nothing. Document type declarations are
// refused, and so are streams past the limits.
//
// Each event goes first to the owning parser (its Sink, with views into the
// reader's buffers), then, as an owning record, to the subscribers of the
// event of that name. Records are built only while someone subscribes, so the
// parser's own path costs no copies; a subscription takes effect from the
// next Parse call.
class Expat : public MessageHandler {
public:
    enum : std::int32_t {
        MSG_INIT = 0,
        MSG_STARTELEMENT = 1,
        MSG_ENDELEMENT = 2,
        MSG_CHARDATA = 3,
        MSG_XMLDECL = 4,
    };

    // The owning parser's side of the events; views are valid during the
    // call only.
    class Sink {
    public:
        // declarations: how many of the attributes declare a namespace.
        virtual void ReadStart(std::string_view name, XmlAttributes atts,
                               std::size_t declarations) = 0;
        virtual void ReadEnd(std::string_view name) = 0;
        virtual void ReadText(std::string_view text) = 0;

    protected:
        ~Sink() = default;
    };

    Expat(Sink* parser, XmlParserLimits limits);
    ~Expat() override;
    Expat(const Expat&) = delete;
    Expat& operator=(const Expat&) = delete;

    // Reads the bytes. False once reading has ended: the reader failed or a
    // limit was passed (Error tells which, and "error occured: " with its
    // message is logged), Stop was called, or the adapter was disposed.
    bool Parse(const char* bytes, std::size_t len, bool isFinal);
    // From inside an event: reading ends after it and the rest of the chunk
    // is dropped; a code other than XML_ERROR_NONE is recorded as the error.
    void Stop(XML_Error error);
    // A fresh document with the same subscribers. Not from inside Parse.
    void Reset();
    // Frees the reader; Parse gives false from then on.
    void Dispose();

    XML_Error Error() const { return error_; }
    // A readable text of the code, with the reader's position.
    std::string ErrorMessage(XML_Error e) const;

    // Records posted to the adapter (MSG_STARTELEMENT, MSG_ENDELEMENT,
    // MSG_CHARDATA, MSG_XMLDECL, each a TypedMessageData of its record) are
    // delivered like records read. MSG_INIT starts nothing: reading runs
    // inside Parse.
    void OnMessage(Message& pmsg) override;

    // Each raises the event of the same name when it has subscribers.
    virtual void OnStartElement(const StartElementEventArgs& e);
    virtual void OnEndElement(const EndElementEventArgs& e);
    virtual void OnCharacterData(const CharacterDataEventArgs& e);
    virtual void OnXmlDecl(const XmlDeclEventArgs& e);

    Event<Expat*, const StartElementEventArgs&> StartElement;
    Event<Expat*, const EndElementEventArgs&> EndElemnt;
    Event<Expat*, const CharacterDataEventArgs&> CharacterData;
    Event<Expat*, const XmlDeclEventArgs&> XmlDecl;

private:
    struct Callbacks;

    void CreateReader();
    void Fail(XML_Error error);
    bool CheckSize(std::int64_t position);
    // True when the text lies in the reader's input buffer of this piece.
    bool InInput(std::string_view text);
    // Copies a text kept as a view into pendingText_.
    void KeepPendingView();
    void DeliverText(std::string_view text, bool keepSpace);
    void FlushText();
    void DeliverStart(std::string_view name, XmlAttributes atts, std::size_t declarations);
    void DeliverEnd(std::string_view name);
    void RaiseStart(std::string_view name, XmlAttributes atts);
    void RaiseEnd(std::string_view name);

    Sink* sink_;
    XmlParserLimits limits_;
    void* reader_ = nullptr;
    XML_Error error_ = XML_Error::XML_ERROR_NONE;
    bool stopped_ = false;
    bool listenStart_ = false;
    bool listenEnd_ = false;
    bool listenText_ = false;
    std::size_t depth_ = 0;
    // Name lengths of the open elements, innermost last.
    std::vector<std::size_t> nameLengths_;
    std::int64_t fed_ = 0;
    std::int64_t boundary_ = 0;
    // A run read so far: a view into the reader's input while it is one
    // piece of it, else a copy.
    std::string_view pendingView_;
    std::string pendingText_;
    const char* input_ = nullptr;
    const char* inputEnd_ = nullptr;
    bool pendingCdata_ = false;
    std::vector<std::pair<std::string_view, std::string_view>> atts_;
};

}  // namespace mavrel
