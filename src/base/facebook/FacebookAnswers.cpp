/*
 * Turns the JSON bodies of the Graph API into plain structs. Each reader parses the body into a
 * local document, reads it through an `AnswerReader` and checks the values that the service relies
 * on. A broken rule throws `AnswerFault`, so a caller gets a whole struct or none.
 */
#include "base/facebook/FacebookAnswers.h"

#include <fmt/core.h>

namespace tormalo {

namespace {

/// A count of seconds that the game can wait for.
double secondsOf(const AnswerReader& answer, std::string_view key, double otherwise) {
    const std::optional<double> seconds = answer.optionalNumber(key);
    // The range is tested in the negative so that NaN fails as well. 0 passes, 1e9 does not.
    if (seconds && !(*seconds >= 0 && *seconds < 1e9))
        throw AnswerFault(fmt::format("{}.{} is out of range", answer.path(), key));
    return seconds.value_or(otherwise);
}

FacebookProfileVO profileOf(const AnswerReader& entry) {
    FacebookProfileVO profile{.id = entry.text("id"),
                              .name = entry.optionalText("name").value_or(""),
                              .email = entry.optionalText("email").value_or(""),
                              .first_name = entry.optionalText("first_name").value_or(""),
                              .gender = entry.optionalText("gender").value_or(""),
                              .installed = entry.optionalBoolean("installed").value_or(false)};
    // The id is the key in `FacebookModel::namesById`. On a friends page, one entry with an empty
    // id fails the whole page.
    if (profile.id.empty())
        throw AnswerFault(fmt::format("{}.id is empty", entry.path()));
    return profile;
}

} // namespace

DeviceLoginAnswer readDeviceLoginAnswer(std::string_view body) {
    const nlohmann::json json = AnswerReader::parse(body);
    const AnswerReader answer(json, "the answer");
    DeviceLoginAnswer login{.code = answer.text("code"),
                            .userCode = answer.text("user_code"),
                            .verificationUri = answer.text("verification_uri"),
                            .intervalSeconds = secondsOf(answer, "interval", 5),
                            .expiresInSeconds = secondsOf(answer, "expires_in", 420)};
    // An empty code would read in the service as a login whose first answer is still awaited, so
    // it would never be polled or expire.
    if (login.code.empty() || login.userCode.empty())
        throw AnswerFault("the answer's code is empty");
    if (!login.verificationUri.starts_with("https://"))
        throw AnswerFault("the answer's verification_uri is no secure address");
    return login;
}

TokenAnswer readTokenAnswer(std::string_view body) {
    const nlohmann::json json = AnswerReader::parse(body);
    const AnswerReader answer(json, "the answer");
    TokenAnswer token{.accessToken = answer.text("access_token")};
    if (token.accessToken.empty())
        throw AnswerFault("the answer's access_token is empty");
    // Without the field the value stays unset and the service takes `DEFAULT_TOKEN_SECONDS`. A
    // given 0 is kept, and makes a token that has expired at once.
    if (answer.has("expires_in"))
        token.expiresInSeconds = secondsOf(answer, "expires_in", 0);
    return token;
}

GraphError readGraphError(std::string_view body) {
    const nlohmann::json json = AnswerReader::parse(body);
    const AnswerReader error = AnswerReader(json, "the answer").field("error");
    return {.code = error.optionalInteger("code").value_or(0),
            .subcode = error.optionalInteger("error_subcode").value_or(0)};
}

FacebookProfileVO readProfileAnswer(std::string_view body) {
    const nlohmann::json json = AnswerReader::parse(body);
    return profileOf(AnswerReader(json, "the profile"));
}

FriendsPage readFriendsAnswer(std::string_view body) {
    const nlohmann::json json = AnswerReader::parse(body);
    const AnswerReader answer(json, "the friends");
    FriendsPage page;
    for (const AnswerReader& entry : answer.field("data").items())
        page.friends.push_back(profileOf(entry));
    // A missing `next` stays unset, which ends the paging in `readFriendsPage`.
    if (const auto paging = answer.optionalField("paging"))
        page.next = paging->optionalText("next");
    return page;
}

} // namespace tormalo
