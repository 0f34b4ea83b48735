/*
 * Shows what the ads policy currently rests on and lets a tester change the campaign or inject a
 * policy as JSON. Build lays out the rows, whose callbacks lead to the private methods. These
 * write to the shared AttributionCache and AdsPolicyStore rather than to the tab, so a rebuilt tab
 * shows the same state. Outcomes go through Tell to the status line.
 */
#include "dev_menu/tabs/ads_policy_dev_tab.h"

#include "base/strings.h"
#include "platform/ads/policy/ads_policy.h"
#include "platform/campaign/attribution_cache.h"
#include "platform/campaign/campaign_resolver.h"
#include "platform/campaign/campaign_server_props.h"
#include "platform/segments/game_segments.h"

namespace Pourwell
{
namespace
{
using namespace Platform;

// The suffix marks a campaign whose attribution has not been resolved yet, so an empty or early
// value can be told from a final one.
std::string CampaignText()
{
    return AttributionCache::Campaign() + (AttributionCache::IsResolved() ? "" : " (미조회)");
}

std::string InjectionText()
{
    const std::optional<NodeSource>& source = AdsPolicyStore::DevOverride();
    return source ? source->Tag : "<none>";
}
} // namespace

void AdsPolicyDevTab::Build(IDevTabBuilder& builder)
{
    builder.Section("현재 정책");
    // Each label gets both the present text and the function that produces it, so the row can be
    // read again without rebuilding the tab.
    builder.Label("캠페인", CampaignText(), CampaignText);
    builder.Label("어트리뷰션 조회", CampaignResolver::LastResult(), CampaignResolver::LastResult);
    builder.Label("서버 세그먼트", GameSegments::Describe(), GameSegments::Describe);
    builder.Label("정책 주입", InjectionText(), InjectionText);
    builder.Section("캠페인 변경");
    builder.TextField("캠페인", "빈 값 적용 = 오버라이드 이전 값으로 복원", AttributionCache::Campaign(),
                      [this](const std::string& text) { ChangeCampaign(text); });
    builder.Section("정책 주입");
    builder.TextField("정책 JSON", "ads data 와 같은 키. 맨 위 층으로 끼운다", {},
                      [this](const std::string& text) { InjectPolicy(text); });
    builder.Buttons("주입은 앱을 다시 켜면 사라진다", {{"주입 해제", [this] { RemoveInjection(); }}});
}

void AdsPolicyDevTab::ChangeCampaign(const std::string& campaign) const
{
    const std::string text = Trim(campaign);
    // The cache is changed before the server properties are notified, so the handler finds the new
    // campaign. The messages below read the cache back, which for empty input names the restored
    // campaign instead of the blank text.
    AttributionCache::DevSetCampaign(text);
    CampaignServerProps::OnCampaignChanged();
    if (text.empty())
        Tell(DevStatusKind::Done, "캠페인을 복원했습니다 (" + AttributionCache::Campaign() + ")");
    else
        Tell(DevStatusKind::Done, "캠페인을 " + AttributionCache::Campaign() + "(으)로 바꿨습니다");
}

void AdsPolicyDevTab::InjectPolicy(const std::string& json) const
{
    const std::string text = Trim(json);
    // Blank input, spaces included, means removal and is not treated as broken JSON.
    if (text.empty())
        return RemoveInjection();
    std::optional<AdsPolicyNode> node = AdsPolicyNode::FromJson(text);
    // Unreadable JSON leaves an earlier injection in place, because the store is touched only
    // after parsing succeeds.
    if (!node)
        return Tell(DevStatusKind::Warn, "JSON 을 읽지 못했습니다");
    AdsPolicyStore::SetDevOverride(NodeSource(std::move(node), OverrideTag));
    Tell(DevStatusKind::Done, "정책을 주입했습니다");
}

void AdsPolicyDevTab::RemoveInjection() const
{
    AdsPolicyStore::SetDevOverride(std::nullopt);
    Tell(DevStatusKind::Done, "정책 주입을 해제했습니다");
}

void AdsPolicyDevTab::Tell(DevStatusKind kind, const std::string& message) const
{
    if (_status)
        _status(kind, message);
}
} // namespace Pourwell
