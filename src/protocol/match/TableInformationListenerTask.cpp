/*
 * Hands each table snapshot the base class delivers to TableSnapshotReader and raises the finished
 * record as a single event. Read is static, so the same reading can be run without a task.
 */
#include "protocol/match/TableInformationListenerTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"
#include "protocol/match/TableSnapshotReader.h"

#include <exception>

namespace mavrel {

namespace {
const QName QN_QUERY{true, TableInformationListenerTask::kNamespace, "query"};
}  // namespace

TableInformationListenerTask::TableInformationListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

ZolviGameTableInfoStruct TableInformationListenerTask::Read(const XmlElement& push) {
    return TableSnapshotReader::Read(push);
}

void TableInformationListenerTask::ParsePush(const XmlElement& push) {
    ZolviGameTableInfoStruct table;
    try {
        // Only the reading stands inside the try block; the event is raised after it, so trouble
        // in raising it is not logged here as a failed reading.
        table = Read(push);
    } catch (const std::exception& e) {
        Log::Error(std::string(" exception caught ") + e.what());
        return;
    }
    FireTableInformationReceived(table);
}

void TableInformationListenerTask::FireTableInformationReceived(
    const ZolviGameTableInfoStruct& table) {
    FireTaskEvent(this, OnTableInformationReceived,
                  GenericEventArgs1<ZolviGameTableInfoStruct>(table));
}

}  // namespace mavrel
