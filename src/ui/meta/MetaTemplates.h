#pragma once

namespace mavrel::engine {
class Engine;
class GameObject;
}  // namespace mavrel::engine

namespace mavrel {

class AchievementContent;
class GameMessageScript;
class GameMsgContent;
class AchievementScript;
class BattleReportContent;
class BattleReportScript;
class InfiniteInviteListPopulator;
class InfiniteItemBehavior;
class InfiniteLeaderBoardListPopulator;
class InviteFrienItemUI;
class InviteFriendNewUI;
class InviteFriendDialog;
class InviteFrndItem;
class InviteScreenController;
class LeaderBoardContent;
class NotificationManager;
class ProfileScreenScript;
class SettingScreenScript;
class SubScreenPopUps;

// The social and information screens' object trees. Row templates are
// registered by name; each screen is built onto the popup object (or parent)
// it is given, with the names its logic looks up.
void RegisterMetaTemplates(engine::Engine& engine);

LeaderBoardContent& BuildLeaderBoardRow(engine::GameObject& row);
InfiniteLeaderBoardListPopulator& BuildLeaderBoardList(engine::GameObject& popup);

// Puts the settings, leaderboard, profile, achievements, battle-report and
// game-message screens on the popup host's popups.
void BuildMetaPopups(SubScreenPopUps& host);

SettingScreenScript& BuildSettingScreen(engine::GameObject& popup);
ProfileScreenScript& BuildProfileScreen(engine::GameObject& popup);
AchievementContent& BuildAchievementRow(engine::GameObject& row);
AchievementScript& BuildAchievementScreen(engine::GameObject& popup);

GameMsgContent& BuildGameMessageRow(engine::GameObject& row);
GameMessageScript& BuildGameMessageScreen(engine::GameObject& popup);

BattleReportContent& BuildBattleReportRow(engine::GameObject& row);
BattleReportScript& BuildBattleReportScreen(engine::GameObject& popup);

// A Facebook friend row with its cached picture; its clipping panel is
// the list's to set.
InfiniteItemBehavior& BuildFacebookFriendRow(engine::GameObject& row);

InviteFrndItem& BuildInviteListRow(engine::GameObject& row);
// The invite list's panel under `parent`; the list object holds its rows.
InfiniteInviteListPopulator& BuildInviteListPanel(engine::GameObject& parent);

// Fills the dialog's object tree onto `dialog` (hidden until shown) with its
// dim background beside it under the same parent.
void BuildInviteFriendDialog(InviteFriendDialog& dialog);

// The banner of the notification canvas, built under `canvas`.
NotificationManager& BuildNotificationManager(engine::GameObject& canvas);

InviteFrienItemUI& BuildInviteFriendRow(engine::GameObject& row);
// The friends challenge list onto the match-making screen's invite screen.
InviteFriendNewUI& BuildInviteFriendList(engine::GameObject& screen);
// The invite option screen under `parent`, leading to `facebookScreen`.
InviteScreenController& BuildInviteOptionScreen(engine::GameObject& parent,
                                                engine::GameObject& facebookScreen);

}  // namespace mavrel
