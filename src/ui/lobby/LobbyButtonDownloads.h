#pragma once

#include "records/ZolviGameButtonsOrderStruct.h"

namespace mavrel {

// What the older main menu panel asks of the lobby button downloader: how
// many archives are still to come, and the queue of those to fetch. The
// downloader registers itself (Seam<LobbyButtonDownloads>); tests a fake.
class LobbyButtonDownloads {
public:
    virtual ~LobbyButtonDownloads() = default;

    virtual int DownloadableBtnCnt() = 0;
    virtual void SetDownloadableBtnCnt(int count) = 0;
    virtual void EnqueDownloadQueue(const ZolviGameButtonsOrderStruct& entry) = 0;
};

}  // namespace mavrel
