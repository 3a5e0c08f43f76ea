/*
 * Asks the server for the arenas and raises them as one list in reply order. ParseResult reads the
 * optional parts of an arena only when they are there, so the record's own defaults stand for the
 * rest.
 */
#include "protocol/meta/GetArenaDetailTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus GetArenaDetailTask::GetArenaDetail(const Jid& server) {
    return BuildQuery("get", server, "GetArenaDetailTask", NewQuery());
}

void GetArenaDetailTask::ParseResult(const XmlElement&, const XmlElement& query) {
    std::vector<GetArenaDetailStruct> list;
    const QName arena = Name("arena");
    for (const XmlElement* a = query.FirstNamed(arena); a; a = a->NextNamed(arena)) {
        GetArenaDetailStruct& item = list.emplace_back();
        // A missing id keeps the record's default; an id that is present goes to the strict
        // reader, even when its text is empty.
        if (const XmlElement* id = a->FirstNamed(Name("id")))
            item.id = ProtocolText::StrictInt32(id->BodyText());
        item.name = ProtocolText::ChildText(*a, Name("name"));
        // Only the presence of this child counts; its text is not read.
        if (ProtocolText::HasChild(*a, Name("csoon")))
            item.comngSoon = "csoon";
        item.imgUrl = ProtocolText::ChildText(*a, Name("imageurl"));
        item.unlockCoin = ProtocolText::ChildText(*a, Name("un_coin"));
        // Blank text is held back, so SetCharIdList is not called without ids to read.
        if (const std::string_view chars = ProtocolText::ChildText(*a, Name("char"));
            !chars.empty())
            item.SetCharIdList(chars);
    }
    OnArenaDetailSuccess.Raise(
        this, GenericEventArgs1<std::vector<GetArenaDetailStruct>>(std::move(list)));
}

void GetArenaDetailTask::FireError(const std::string& text) {
    OnArenaDetailError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
