#include "protocol/meta/GetThemeStoreItemsTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = GetThemeStoreItemsTask::kWire.ns;
const QName QN_COUNT{true, kNs, "count"};
const QName QN_URL{true, kNs, "url"};
const QName QN_CATEGORY{true, kNs, "category"};
const QName QN_CTYPE{true, "", "ctype"};
const QName QN_THEMEITEM{true, kNs, "themeitem"};
const QName QN_HASH{true, kNs, "hash"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_COST{true, kNs, "cost"};
const QName QN_INDEX{true, kNs, "index"};
const QName QN_SSHASH{true, kNs, "sshash"};
const QName QN_SSURL{true, kNs, "ssurl"};

VirtualTheme ReadTheme(const XmlElement& e) {
    VirtualTheme theme;
    CopyIfPresent(e, QN_HASH, theme.m_themeHash);
    CopyIfPresent(e, QN_NAME, theme.m_themeName);
    CopyIfPresent(e, QN_COST, theme.m_themeCost);
    if (const XmlElement* index = e.FirstNamed(QN_INDEX))
        theme.m_themeIndex = ProtocolText::StrictInt32(index->BodyText());
    CopyIfPresent(e, QN_URL, theme.m_themeUrl);
    CopyIfPresent(e, QN_SSHASH, theme.m_themeDetailHash);
    CopyIfPresent(e, QN_SSURL, theme.m_themeDetailUrl);
    return theme;
}
}  // namespace

XmppReturnStatus GetThemeStoreItemsTask::getThemeStoreItems(const Jid& server,
                                                            const std::string& themeHash) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    themeHash_ = themeHash;
    return BuildQuery("get", server, "GetThemeStoreItemsTask", NewQuery());
}

void GetThemeStoreItemsTask::ParseResult(const XmlElement&, const XmlElement& query) {
    VirtualThemeStore store;
    if (const XmlElement* count = query.FirstNamed(QN_COUNT))
        store.m_imagesPerRow = ProtocolText::StrictInt32(count->BodyText());
    CopyIfPresent(query, QN_URL, store.m_themeImageUrl);
    for (const XmlElement* c = query.FirstNamed(QN_CATEGORY); c; c = c->NextNamed(QN_CATEGORY)) {
        VirtualThemeCategory& category = store.m_themeCategories.emplace_back();
        if (c->HasAttr(QN_CTYPE))
            category.m_categoryName = c->Attr(QN_CTYPE);
        for (const XmlElement* t = c->FirstNamed(QN_THEMEITEM); t; t = t->NextNamed(QN_THEMEITEM))
            category.m_virtualThemes.push_back(ReadTheme(*t));
    }
    OnThemeStoreItemsSuccess.Raise(
        this, GenericEventArgs2<std::string, VirtualThemeStore>(themeHash_, std::move(store)));
}

void GetThemeStoreItemsTask::FireError(const std::string& text) {
    OnThemeStoreItemsError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
