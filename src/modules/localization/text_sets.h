// The text sets and the fixed keys of the screens' sets. Every identifier is the hash of its name,
// worked out by the compiler, so building a key at run time costs nothing and hashes nothing.
#pragma once
#include <cstdint>
#include <string_view>

#include "modules/localization/text_hash.h"

// X(Set) for each of the text sets, in name order.
#define ZINTRA_TEXT_SETS(X)             \
  X(AchievementConditionDesc)           \
  X(AchievementPopup)                   \
  X(AchievementTitle)                   \
  X(AlbumPopup)                         \
  X(AlbumRelationship)                  \
  X(BoxCompleteThankYouMessage)         \
  X(CN)                                 \
  X(CatAppearLongtake)                  \
  X(CatDiaryDescription)                \
  X(CatDiarySecret)                     \
  X(CatDiaryTag)                        \
  X(CatName)                            \
  X(CatQuote)                           \
  X(CatRandomThought)                   \
  X(CatSpeechBubble)                    \
  X(ChoreGame)                          \
  X(ChoreGoal)                          \
  X(Common)                             \
  X(ConflictPopup)                      \
  X(DevelopersLetter)                   \
  X(Dialog)                             \
  X(FriendInvite)                       \
  X(FriendMedal)                        \
  X(FriendMedalObtain)                  \
  X(Gift)                               \
  X(GiftEncyclo)                        \
  X(GiftGive)                           \
  X(GiftShop)                           \
  X(IAP)                                \
  X(InteriorDeliveryFlow)               \
  X(InteriorName)                       \
  X(InteriorShop)                       \
  X(MissionAcceptPopup)                 \
  X(NewCatPopup)                        \
  X(NonogramDifficultySelector)         \
  X(NonogramGalleryPopup)               \
  X(NonogramGame)                       \
  X(NonogramLevelName_1)                \
  X(NonogramLevelName_2)                \
  X(NonogramLevelName_3)                \
  X(NonogramLevelName_4)                \
  X(NonogramMenuPopup)                  \
  X(NonogramResult)                     \
  X(NonogramThemeName_1)                \
  X(NonogramThemeName_2)                \
  X(NonogramThemeName_3)                \
  X(NonogramThemeName_4)                \
  X(NonogramTips)                       \
  X(NonogramTutorial_ActionButtonGuide) \
  X(NonogramTutorial_SkipPopup)         \
  X(Notification)                       \
  X(NotificationAllowPopup)             \
  X(NpcName)                            \
  X(OtherlandEntrance)                  \
  X(PencilAdPopup)                      \
  X(PencilStorePopup)                   \
  X(PersonalizedAdPopup)                \
  X(PiggyBankInfoPopup)                 \
  X(PiggyBankPopup)                     \
  X(PremiumCat_BoxKeyName)              \
  X(PremiumCat_Event)                   \
  X(PremiumCat_Holiday_Event)           \
  X(PremiumCat_Holiday_Reward)          \
  X(PremiumCat_Picnic_Event)            \
  X(PremiumCat_Picnic_Reward)           \
  X(PremiumCat_Product)                 \
  X(PremiumCat_Reward)                  \
  X(PremiumCat_Shark_Event)             \
  X(PremiumCat_Shark_Reward)            \
  X(PremiumCat_Snow_Event)              \
  X(PremiumCat_Snow_Reward)             \
  X(SaveHistoryPopup)                   \
  X(SettingsPopup)                      \
  X(SkinSelector)                       \
  X(TOS)                                \
  X(TimeUnit)                           \
  X(TitleScene)                         \
  X(TotemMessage)                       \
  X(TowerLevelUpPopup)                  \
  X(TowerScene)                         \
  X(TowerWidget)                        \
  X(Treasure)                           \
  X(TreasureMission)                    \
  X(TreasurePhoto)                      \
  X(TreasureTrove)                      \
  X(WaitForUpdatesPopup)

// K(Set, Key) for each fixed key, set by set.
#define ZINTRA_TEXT_KEYS(K)                                \
  K(AchievementPopup, Title)                               \
  K(AchievementPopup, Achievement_Title_Format)            \
  K(AchievementPopup, Complete_ProgressBar)                \
  K(AchievementPopup, Bubble_CanClaimReward)               \
  K(AchievementPopup, Bubble_Locked)                       \
  K(AchievementPopup, Ribbon_AllCompleted)                 \
  K(AchievementPopup, Tooltip_Completed)                   \
  K(AlbumPopup, Title)                                     \
  K(AlbumPopup, Bubble_NotFoundCat)                        \
  K(AlbumPopup, Bubble_NotFoundCatPremium)                 \
  K(AlbumPopup, Bubble_WaitForNextUpdate)                  \
  K(AlbumPopup, Label_FirstMet)                            \
  K(AlbumPopup, Label_Relationship)                        \
  K(AlbumPopup, Label_Secret)                              \
  K(AlbumPopup, Label_Gift)                                \
  K(AlbumPopup, GotoList_Button)                           \
  K(AlbumPopup, NotFound_FirstMet)                         \
  K(AlbumPopup, NotFound_Relationship)                     \
  K(AlbumPopup, NotFound_Secret)                           \
  K(AlbumPopup, Bubble_RelationshipHelp)                   \
  K(AlbumPopup, Bubble_BeFriendWithCatToReveal)            \
  K(AlbumPopup, Bubble_SecretCanBeRevealed)                \
  K(AlbumPopup, Diary_Title)                               \
  K(AlbumPopup, Diary_TeaserDesc)                          \
  K(AlbumPopup, Diary_TapToReveal)                         \
  K(AlbumPopup, Diary_CanRevealDiary)                      \
  K(AlbumPopup, Notice_FoundDiaryPage)                     \
  K(BoxCompleteThankYouMessage, RelationshipMax)           \
  K(BoxCompleteThankYouMessage, CatNameFormat)             \
  K(CN, Title_CheckForUpdate)                              \
  K(CN, RateThisGame_Title)                                \
  K(CN, RateThisGame_Content)                              \
  K(CN, RateThisGame_Yes)                                  \
  K(CN, RateThisGame_No)                                   \
  K(CN, PlayTimeReward_Title)                              \
  K(CN, PlayTimeReward_Desc)                               \
  K(CN, PlayTimeReward_Yes)                                \
  K(CN, PlayTimeReward_No)                                 \
  K(CatAppearLongtake, Title)                              \
  K(CatAppearLongtake, Bubble_WhichCat)                    \
  K(CatAppearLongtake, Button_Reveal)                      \
  K(CatAppearLongtake, Button_Welcome)                     \
  K(CatAppearLongtake, Noti_MoveIn)                        \
  K(ChoreGame, Button_Complete)                            \
  K(ChoreGame, Subtitle)                                   \
  K(Common, Button_Confirm)                                \
  K(Common, Button_Cancel)                                 \
  K(Common, Button_Positive)                               \
  K(Common, Button_Later)                                  \
  K(Common, GlobalPopupTitle_Notice)                       \
  K(Common, GlobalPopupTitle_Alert)                        \
  K(Common, Modal_NotEnoughGold_Title)                     \
  K(Common, Modal_NotEnoughGold_Guide)                     \
  K(Common, Modal_NotEnoughGold_Action)                    \
  K(Common, Modal_NotEnoughGem_Title)                      \
  K(Common, Modal_NotEnoughGem_Guide)                      \
  K(Common, Modal_NotEnoughGem_Action)                     \
  K(Common, Modal_NotEnoughGem_Yes)                        \
  K(Common, Ask_Quit)                                      \
  K(Common, Noti_TryLater)                                 \
  K(Common, Noti_CopiedToClipboard)                        \
  K(Common, Error_AdNotLoadedYet)                          \
  K(Common, Label_PriceFree)                               \
  K(ConflictPopup, Title)                                  \
  K(ConflictPopup, Desc_BeforeSelect)                      \
  K(ConflictPopup, Desc_AfterSelect)                       \
  K(ConflictPopup, NowPlaying)                             \
  K(ConflictPopup, PreviousPlayData)                       \
  K(ConflictPopup, PlayDateNow)                            \
  K(ConflictPopup, CollectedCatCount)                      \
  K(ConflictPopup, CompletedMissionCount)                  \
  K(ConflictPopup, Select)                                 \
  K(ConflictPopup, Selected)                               \
  K(ConflictPopup, Discarded)                              \
  K(ConflictPopup, Reselect)                               \
  K(ConflictPopup, Confirm)                                \
  K(DevelopersLetter, Title)                               \
  K(DevelopersLetter, Page1_1)                             \
  K(DevelopersLetter, Page1_2)                             \
  K(DevelopersLetter, PictureCaption)                      \
  K(DevelopersLetter, Page2_1)                             \
  K(DevelopersLetter, From)                                \
  K(DevelopersLetter, Button_ClaimReward)                  \
  K(DevelopersLetter, Button_ReceivedReward)               \
  K(Dialog, RoomFormat)                                    \
  K(Dialog, FirstFloor)                                    \
  K(FriendInvite, Lobby_Title)                             \
  K(FriendInvite, Lobby_Speech_InProgress)                 \
  K(FriendInvite, Lobby_Speech_Complete)                   \
  K(FriendInvite, Lobby_Button_MyCode)                     \
  K(FriendInvite, Lobby_Button_FriendCode)                 \
  K(FriendInvite, MyCode_Title)                            \
  K(FriendInvite, MyCode_Button_Ok)                        \
  K(FriendInvite, MyCode_Label_InProgress)                 \
  K(FriendInvite, MyCode_Label_Share)                      \
  K(FriendInvite, MyCode_Button_Share)                     \
  K(FriendInvite, MyCode_Error)                            \
  K(FriendInvite, MyCode_Error_Button)                     \
  K(FriendInvite, MyCode_ShareMessage_Subject)             \
  K(FriendInvite, MyCode_ShareMessage_Text)                \
  K(FriendInvite, MyCode_CopyMessage_Format)               \
  K(FriendInvite, FriendCode_Title)                        \
  K(FriendInvite, FriendCode_Description)                  \
  K(FriendInvite, FriendCode_Button_Enter)                 \
  K(FriendInvite, FriendCode_Error_InvalidCode)            \
  K(FriendInvite, FriendCode_Error_AlreadyRegistered)      \
  K(FriendInvite, FriendCode_Error_NetworkError)           \
  K(FriendInvite, Call_Label_InProgress)                   \
  K(FriendInvite, Call_Label_Success)                      \
  K(FriendInvite, Call_Button_Success)                     \
  K(FriendInvite, FriendInvite_UnlockCondition)            \
  K(FriendMedalObtain, BoxOpen)                            \
  K(FriendMedalObtain, Button_Open)                        \
  K(GiftEncyclo, Title)                                    \
  K(GiftEncyclo, Tooltip_UndiscoveredMatch)                \
  K(GiftGive, Label_AskWhom)                               \
  K(GiftGive, Button_Select)                               \
  K(GiftGive, Button_Confirm)                              \
  K(GiftGive, Bubble_LikesThisGift)                        \
  K(GiftGive, Noti_SelectCatFirst)                         \
  K(GiftGive, GemDiscovered_Modal_Title)                   \
  K(GiftGive, GemDiscovered_Modal_Message)                 \
  K(GiftShop, Title)                                       \
  K(GiftShop, Speech_Normal)                               \
  K(GiftShop, Restock_Panel)                               \
  K(GiftShop, Restock_Modal_Title)                         \
  K(GiftShop, Restock_Modal_Message)                       \
  K(GiftShop, SlotUnlock_Modal_Title)                      \
  K(GiftShop, SlotUnlock_Modal_Message)                    \
  K(GiftShop, Noti_GiftRestock)                            \
  K(IAP, IAPNotInitialized)                                \
  K(IAP, UserDataConflicted)                               \
  K(IAP, TransactionRunning)                               \
  K(IAP, PurchasingUnavailable)                            \
  K(IAP, ExistingPurchasePending)                          \
  K(IAP, ProductUnavailable)                               \
  K(IAP, SignatureInvalid)                                 \
  K(IAP, PaymentDeclined)                                  \
  K(IAP, DuplicateTransaction)                             \
  K(IAP, Unknown)                                          \
  K(IAP, SuccessButPending)                                \
  K(IAP, RestorePurchaseFailed)                            \
  K(IAP, RestoreSuccessButPending)                         \
  K(IAP, RestoreSuccess)                                   \
  K(InteriorDeliveryFlow, Ongoing)                         \
  K(InteriorDeliveryFlow, OpenBox)                         \
  K(InteriorDeliveryFlow, FastForward)                     \
  K(InteriorShop, SpeechBalloon_WantStuff)                 \
  K(InteriorShop, SpeechBalloon_GotAllStuff)               \
  K(InteriorShop, SpeechBalloon_NotYetStocked)             \
  K(InteriorShop, SpeechBalloon_Tutorial)                  \
  K(InteriorShop, Button_Purchase)                         \
  K(InteriorShop, Bubble_NotEnoughGold)                    \
  K(InteriorShop, InteriorCell_Locked)                     \
  K(InteriorShop, InteriorCell_SoldOut)                    \
  K(InteriorShop, Bubble_Locked_Level)                     \
  K(InteriorShop, Bubble_Locked_Mission)                   \
  K(MissionAcceptPopup, MissionTitle)                      \
  K(MissionAcceptPopup, MissionDesc_Normal)                \
  K(MissionAcceptPopup, MissionDesc_Tutorial)              \
  K(MissionAcceptPopup, Button_Accept)                     \
  K(MissionAcceptPopup, Button_Complete)                   \
  K(MissionAcceptPopup, Button_GotoInteriorShop)           \
  K(NewCatPopup, Title)                                    \
  K(NewCatPopup, Description)                              \
  K(NonogramDifficultySelector, Title)                     \
  K(NonogramDifficultySelector, Difficulty_Normal)         \
  K(NonogramDifficultySelector, Difficulty_Hard)           \
  K(NonogramDifficultySelector, LockedText)                \
  K(NonogramDifficultySelector, LockedDesc)                \
  K(NonogramDifficultySelector, Unlockable_Title)          \
  K(NonogramDifficultySelector, Unlockable_Desc)           \
  K(NonogramDifficultySelector, Unlockable_Tap)            \
  K(NonogramDifficultySelector, CompletedAll)              \
  K(NonogramDifficultySelector, Popup_Normal_Completed)    \
  K(NonogramDifficultySelector, Popup_Hard_Completed)      \
  K(NonogramDifficultySelector, Popup_Hard_Locked)         \
  K(NonogramGalleryPopup, Title)                           \
  K(NonogramGalleryPopup, ThemeTitleFormat)                \
  K(NonogramGalleryPopup, Replay_Button)                   \
  K(NonogramGalleryPopup, Bubble_NotPlayedNonogram)        \
  K(NonogramGalleryPopup, Button_Play)                     \
  K(NonogramGalleryPopup, Button_NotYetCompleted)          \
  K(NonogramGalleryPopup, Button_Continue)                 \
  K(NonogramGalleryPopup, Label_WaitForNextUpdates)        \
  K(NonogramGalleryPopup, Label_ComingSoon)                \
  K(NonogramGame, ThemeProgress_Format)                    \
  K(NonogramGame, WrongGuess_Label)                        \
  K(NonogramGame, WrongGuess_Format)                       \
  K(NonogramGame, GoBack_Message)                          \
  K(NonogramGame, GoBack_Confirm)                          \
  K(NonogramGame, GoBack_Cancel)                           \
  K(NonogramGame, Noti_NoHintLeft)                         \
  K(NonogramGame, HintRefill_Title)                        \
  K(NonogramGame, HintRefill_Description)                  \
  K(NonogramMenuPopup, Title_Pause)                        \
  K(NonogramMenuPopup, Header_Feedback)                    \
  K(NonogramMenuPopup, Header_Feedback_SoundOnly)          \
  K(NonogramMenuPopup, Header_Nonogram)                    \
  K(NonogramMenuPopup, Button_TouchControl)                \
  K(NonogramMenuPopup, Button_CrossControl)                \
  K(NonogramMenuPopup, Button_SkinSelect)                  \
  K(NonogramMenuPopup, Button_AdvancedSettings)            \
  K(NonogramMenuPopup, Button_ContinueGame)                \
  K(NonogramMenuPopup, Popup_AskReset)                     \
  K(NonogramMenuPopup, Title_AdvancedSettings)             \
  K(NonogramMenuPopup, Config_AutoLineX_Title)             \
  K(NonogramMenuPopup, Config_AutoLineX_Desc)              \
  K(NonogramMenuPopup, Config_SmartClueDimming_Title)      \
  K(NonogramMenuPopup, Config_SmartClueDimming_Desc)       \
  K(NonogramResult, Result_ClaimPrize)                     \
  K(NonogramResult, Result_CanBuyRequestedStuff)           \
  K(NonogramResult, Result_TryNextLevel)                   \
  K(NonogramResult, Result_GoBackToTower)                  \
  K(NonogramResult, Result_GoBackToGallery)                \
  K(NonogramResult, Result_CanBuyNewBoxKey)                \
  K(NonogramTips, Title)                                   \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_Start) \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_1_1)   \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_1_2)   \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_2)     \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_3)     \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_End)   \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_Next)  \
  K(NonogramTutorial_ActionButtonGuide, ButtonGuide_Done)  \
  K(NonogramTutorial_SkipPopup, Tutorial_Skip_Message)     \
  K(NonogramTutorial_SkipPopup, Tutorial_Skip_Yes)         \
  K(NonogramTutorial_SkipPopup, Tutorial_Skip_No)          \
  K(NonogramTutorial_SkipPopup, Tutorial_Skip_Button)      \
  K(Notification, Pencil_Title)                            \
  K(NotificationAllowPopup, Title)                         \
  K(NotificationAllowPopup, Desc)                          \
  K(OtherlandEntrance, ComeBackLater)                      \
  K(OtherlandEntrance, Silence)                            \
  K(PencilAdPopup, Title)                                  \
  K(PencilAdPopup, Mousy_Bubble_Normal)                    \
  K(PencilAdPopup, Mousy_Bubble_Basket)                    \
  K(PencilAdPopup, Mousy_Bubble_NoAd)                      \
  K(PencilAdPopup, Mousy_Bubble_InfinitePencil)            \
  K(PencilAdPopup, Tv_Bubble_Idle)                         \
  K(PencilAdPopup, Tv_Bubble_Bonus)                        \
  K(PencilAdPopup, Tv_Bubble_Loading)                      \
  K(PencilAdPopup, Tv_Bubble_NoWifi)                       \
  K(PencilAdPopup, Noti_NoWifi)                            \
  K(PencilAdPopup, Button_StorePositive)                   \
  K(PencilAdPopup, Button_StoreDecline)                    \
  K(PencilAdPopup, Button_AdPositive)                      \
  K(PencilAdPopup, Button_AdDecline)                       \
  K(PencilAdPopup, Button_FirstAdBadge)                    \
  K(PencilStorePopup, Title)                               \
  K(PencilStorePopup, Product_InfinitePencil_Title)        \
  K(PencilStorePopup, Product_InfinitePencil_Bubble)       \
  K(PencilStorePopup, Product_Basket_Title)                \
  K(PencilStorePopup, Product_Basket_Bubble)               \
  K(PencilStorePopup, Product_Basket_NonogramSkin)         \
  K(PencilStorePopup, Product_Basket_SaleBadge)            \
  K(PencilStorePopup, Product_DailyAd_Title)               \
  K(PencilStorePopup, Product_DailyAd_Button_Noti)         \
  K(PencilStorePopup, Product_DailyAd_Button_Complete)     \
  K(PencilStorePopup, Product_Pencil_Title)                \
  K(PencilStorePopup, Product_Pencil_Bubble)               \
  K(PencilStorePopup, Product_RemoveAds_Title)             \
  K(PencilStorePopup, Product_RemoveAds_Desc)              \
  K(PencilStorePopup, Product_RemoveAds_Complete)          \
  K(PersonalizedAdPopup, Paragraph_01)                     \
  K(PersonalizedAdPopup, Paragraph_02)                     \
  K(PersonalizedAdPopup, DevName)                          \
  K(PiggyBankInfoPopup, Title)                             \
  K(PiggyBankInfoPopup, Desc_01)                           \
  K(PiggyBankInfoPopup, Desc_02)                           \
  K(PiggyBankInfoPopup, Desc_03)                           \
  K(PiggyBankPopup, Title)                                 \
  K(PiggyBankPopup, Desc_Empty)                            \
  K(PiggyBankPopup, Desc_Half)                             \
  K(PiggyBankPopup, Desc_Full)                             \
  K(PiggyBankPopup, Noti_CantOpen)                         \
  K(PremiumCat_Product, OfferTimeLimit)                    \
  K(PremiumCat_Product, OfferEndsToday)                    \
  K(PremiumCat_Product, ExtraRewardBubble)                 \
  K(PremiumCat_Product, ProductDesc2)                      \
  K(PremiumCat_Product, PurchaseButtonBanner)              \
  K(PremiumCat_Reward, Title_BeforePurchase)               \
  K(PremiumCat_Reward, Title_AfterPurchase)                \
  K(PremiumCat_Reward, Reward_Pencil)                      \
  K(SaveHistoryPopup, Title)                               \
  K(SaveHistoryPopup, NowPlaying)                          \
  K(SaveHistoryPopup, Entry_Label_SaveDateTime)            \
  K(SaveHistoryPopup, Entry_Label_TowerLevel)              \
  K(SaveHistoryPopup, Entry_Label_CatCount)                \
  K(SaveHistoryPopup, Entry_Label_InteriorCount)           \
  K(SaveHistoryPopup, Entry_Label_NonogramLevelCount)      \
  K(SaveHistoryPopup, Entry_Label_Faulted)                 \
  K(SaveHistoryPopup, Entry_Button_Play)                   \
  K(SaveHistoryPopup, Entry_Button_RestoreAndPlay)         \
  K(SaveHistoryPopup, Alert_CannotRestoreFaultedData)      \
  K(SaveHistoryPopup, Alert_BackupFailed)                  \
  K(SaveHistoryPopup, SelectedData)                        \
  K(SaveHistoryPopup, Ask_PlayWithData)                    \
  K(SaveHistoryPopup, Time_MomentAgo)                      \
  K(SaveHistoryPopup, Time_MinutesAgo)                     \
  K(SaveHistoryPopup, Time_HoursAgo)                       \
  K(SaveHistoryPopup, Time_DaysAgo)                        \
  K(SettingsPopup, Title)                                  \
  K(SettingsPopup, Credit_Title)                           \
  K(SettingsPopup, Credit_DesignArt_Label)                 \
  K(SettingsPopup, Credit_Program_Label)                   \
  K(SettingsPopup, Sound_Bgm_Label)                        \
  K(SettingsPopup, Sound_Sfx_Label)                        \
  K(SettingsPopup, Sound_OnState)                          \
  K(SettingsPopup, Sound_OffState)                         \
  K(SettingsPopup, Help_Button)                            \
  K(SettingsPopup, Help_MailSubject)                       \
  K(SettingsPopup, RestorePurchase)                        \
  K(SettingsPopup, VisitFacebook_Button)                   \
  K(SettingsPopup, VisitFacebook_Reward)                   \
  K(SettingsPopup, License_Button)                         \
  K(SettingsPopup, Connect_GPGS)                           \
  K(SettingsPopup, Connect_GPGS_ConnectedState)            \
  K(SettingsPopup, Connect_GPGS_DisconnectedState)         \
  K(SettingsPopup, SpecialThanks)                          \
  K(SettingsPopup, VisitCommunity_Button)                  \
  K(SettingsPopup, SaveHistory_Button)                     \
  K(SkinSelector, Title_TowerSkin)                         \
  K(SkinSelector, Title_NonogramSkin)                      \
  K(SkinSelector, SkinCell_Selected)                       \
  K(SkinSelector, SkinCell_Select)                         \
  K(SkinSelector, SkinCell_Locked)                         \
  K(SkinSelector, Bubble_Locked)                           \
  K(SkinSelector, Popup_AskPurchaseSkin)                   \
  K(SkinSelector, Notice_PurchaseCompleted)                \
  K(SkinSelector, Bubble_Locked_Premium)                   \
  K(SkinSelector, Bubble_Locked_PremiumCatEvent)           \
  K(SkinSelector, Bubble_Locked_FriendInvite)              \
  K(TOS, Title)                                            \
  K(TOS, Message)                                          \
  K(TOS, Button_Accept)                                    \
  K(TOS, Button_TermsOfUse)                                \
  K(TitleScene, TapToStart)                                \
  K(TitleScene, SyncProgress)                              \
  K(TotemMessage, HelloButton)                             \
  K(TotemMessage, Silence)                                 \
  K(TotemMessage, TotemSleep)                              \
  K(TotemMessage, ComeBackWhenBoxCompleted)                \
  K(TotemMessage, ThanksForMakingCatHappy)                 \
  K(TotemMessage, OtherlandMission_Title)                  \
  K(TotemMessage, OtherlandMission_Button_Complete)        \
  K(TowerLevelUpPopup, Title_RegularCat)                   \
  K(TowerLevelUpPopup, Title_PremiumCat)                   \
  K(TowerLevelUpPopup, Reward_NewInterior)                 \
  K(TowerLevelUpPopup, NewCatAvailable)                    \
  K(TowerLevelUpPopup, DiaryDiscovered)                    \
  K(TowerLevelUpPopup, RelationshipDeveloped)              \
  K(TowerScene, Bubble_NotFoundCat)                        \
  K(TowerScene, Bubble_WaitForNextUpdate)                  \
  K(TowerWidget, QuestWidget_MissionAccept)                \
  K(TowerWidget, QuestWidget_Mission_InProgress)           \
  K(TowerWidget, QuestWidget_Mission_Completable)          \
  K(TowerWidget, QuestWidget_NewCat)                       \
  K(TowerWidget, QuestWidget_Totem)                        \
  K(TowerWidget, QuestWidget_Treasure)                     \
  K(TowerWidget, NonogramPlayButton_DifficultyNormal)      \
  K(TowerWidget, NonogramPlayButton_DifficultyHard)        \
  K(TreasureMission, Title)                                \
  K(TreasureMission, Desc)                                 \
  K(TreasureMission, Button_Go)                            \
  K(TreasureTrove, Trove_Title)                            \
  K(TreasureTrove, Trove_UnlockCondition_TowerLevel)       \
  K(TreasureTrove, Trove_UnlockCondition_InteriorComplete) \
  K(TreasureTrove, TreasurePhoto_Pretitle)                 \
  K(TreasureTrove, TreasurePhoto_QuoteTitle)               \
  K(TreasureTrove, TreasurePhoto_Button_Unlock)            \
  K(TreasureTrove, TreasurePhoto_Button_PutPiece)          \
  K(TreasureTrove, TreasurePhoto_Button_BackToTrove)       \
  K(TreasureTrove, TreasurePhoto_Button_ClaimTreasure)     \
  K(TreasureTrove, TreasurePhoto_Tooltip_TreasureLocked)   \
  K(TreasureTrove, Treasure_Pretitle)                      \
  K(TreasureTrove, Treasure_Button_Place)                  \
  K(TreasureTrove, Treasure_Bubble_Locked)                 \
  K(TreasureTrove, Noti_TreasurePlaceComplete)             \
  K(WaitForUpdatesPopup, Title)                            \
  K(WaitForUpdatesPopup, Speech_1)                         \
  K(WaitForUpdatesPopup, Answer_1)                         \
  K(WaitForUpdatesPopup, Speech_2)                         \
  K(WaitForUpdatesPopup, Answer_2)                         \
  K(WaitForUpdatesPopup, Speech_3)                         \
  K(WaitForUpdatesPopup, Answer_3)                         \
  K(WaitForUpdatesPopup, Speech_4)                         \
  K(WaitForUpdatesPopup, Answer_4_1)                       \
  K(WaitForUpdatesPopup, Answer_4_2)

namespace zintra::loc {

// One member for each entry of ZINTRA_TEXT_SETS, numbered by the hash of its own name, so the
// order of the list affects no value. A set added to the list appears here by itself. The key
// enumerations below don't follow: their strings are spelled out by hand. Two names with the same
// hash would still compile here, because an enumeration accepts equal values; a switch with a case
// for both would not.
enum class TextSetType : std::uint32_t {
  // Zero stands for no set, and a value-initialised TextSetType is None. The other members are
  // hashes, so None stays distinct as long as no set's name hashes to zero.
  None = 0,
// #S makes a string of the set's name with its underscores kept: X(PremiumCat_Reward) becomes
// PremiumCat_Reward = HashName("PremiumCat_Reward"). The comma is part of the macro because the
// list has no separators; the one left after the last member is legal.
#define ZINTRA_SET_MEMBER(S) S = HashName(#S),
  // Expands the whole list in place. The helper macro must exist before this line and is undefined
  // straight after it, so it doesn't leak into files that include this one.
  ZINTRA_TEXT_SETS(ZINTRA_SET_MEMBER)
#undef ZINTRA_SET_MEMBER
};

// Shows the pattern of every key enumeration here: the hashed string is the set's name followed
// directly by the member's name, with nothing between them. Title becomes "AchievementPopupTitle".
// The number depends on the string alone, so renaming only the member changes nothing in the data,
// while changing the string gives a different key. A TextSet that lacks that key shows its number
// in place of a text.
enum class AchievementPopup : std::uint32_t {
  Title = HashName("AchievementPopupTitle"),
  // Achievement stands twice in the string, once from the set's name and once from the member's.
  // Both are part of the key.
  Achievement_Title_Format = HashName("AchievementPopupAchievement_Title_Format"),
  Complete_ProgressBar = HashName("AchievementPopupComplete_ProgressBar"),
  Bubble_CanClaimReward = HashName("AchievementPopupBubble_CanClaimReward"),
  Bubble_Locked = HashName("AchievementPopupBubble_Locked"),
  Ribbon_AllCompleted = HashName("AchievementPopupRibbon_AllCompleted"),
  Tooltip_Completed = HashName("AchievementPopupTooltip_Completed"),
};
// There is one such overload for each key enumeration. The argument's type alone picks the set;
// its value is not read, so the parameter has no name. Generic code can take a key of any of these
// enumerations and still learn its set. Scoped enumerations don't convert to one another, so a key
// enumeration without its own overload fails to compile there.
constexpr TextSetType SetOf(AchievementPopup) {
  // The qualification is needed: AchievementPopup alone names the key enumeration, while
  // TextSetType::AchievementPopup is the number of the set.
  return TextSetType::AchievementPopup;
}
// The enumerations are scoped because member names repeat: Title occurs in many of them, and as
// plain enumerations in one namespace they would clash. The fixed unsigned type matters as well. A
// scoped enumeration defaults to int, and a hash above 0x7FFFFFFF would then be refused as a
// narrowing constant.
enum class AlbumPopup : std::uint32_t {
  Title = HashName("AlbumPopupTitle"),
  // This name is the beginning of the next one, but the whole string is hashed, so the two keys
  // have nothing in common. TowerScene has a Bubble_NotFoundCat too; that is a separate key in a
  // separate set, and a change to one text doesn't reach the other.
  Bubble_NotFoundCat = HashName("AlbumPopupBubble_NotFoundCat"),
  Bubble_NotFoundCatPremium = HashName("AlbumPopupBubble_NotFoundCatPremium"),
  // Singular Update here and in TowerScene, but plural Updates in NonogramGalleryPopup's
  // Label_WaitForNextUpdates. The spelling is part of the hash, so the difference has to be kept.
  Bubble_WaitForNextUpdate = HashName("AlbumPopupBubble_WaitForNextUpdate"),
  Label_FirstMet = HashName("AlbumPopupLabel_FirstMet"),
  Label_Relationship = HashName("AlbumPopupLabel_Relationship"),
  Label_Secret = HashName("AlbumPopupLabel_Secret"),
  Label_Gift = HashName("AlbumPopupLabel_Gift"),
  // The word Button comes last here, while most sets put it first, as in Button_Confirm. The order
  // of the words is part of the key.
  GotoList_Button = HashName("AlbumPopupGotoList_Button"),
  NotFound_FirstMet = HashName("AlbumPopupNotFound_FirstMet"),
  NotFound_Relationship = HashName("AlbumPopupNotFound_Relationship"),
  NotFound_Secret = HashName("AlbumPopupNotFound_Secret"),
  Bubble_RelationshipHelp = HashName("AlbumPopupBubble_RelationshipHelp"),
  Bubble_BeFriendWithCatToReveal = HashName("AlbumPopupBubble_BeFriendWithCatToReveal"),
  Bubble_SecretCanBeRevealed = HashName("AlbumPopupBubble_SecretCanBeRevealed"),
  Diary_Title = HashName("AlbumPopupDiary_Title"),
  Diary_TeaserDesc = HashName("AlbumPopupDiary_TeaserDesc"),
  Diary_TapToReveal = HashName("AlbumPopupDiary_TapToReveal"),
  Diary_CanRevealDiary = HashName("AlbumPopupDiary_CanRevealDiary"),
  Notice_FoundDiaryPage = HashName("AlbumPopupNotice_FoundDiaryPage"),
};
// Being constexpr, the answer can be used in a template argument or a static_assert:
// SetOf(AlbumPopup::Title) == TextSetType::AlbumPopup holds at compile time. A constexpr function
// is also implicitly inline, so the header may be included in several source files without
// duplicate definitions.
constexpr TextSetType SetOf(AlbumPopup) {
  return TextSetType::AlbumPopup;
}
// Neither the set's name nor the member's is shortened in the string: CatNameFormat becomes
// "BoxCompleteThankYouMessageCatNameFormat". The letters CatName in the middle have no link to the
// set CatName, whose keys have no enumeration here.
enum class BoxCompleteThankYouMessage : std::uint32_t {
  RelationshipMax = HashName("BoxCompleteThankYouMessageRelationshipMax"),
  CatNameFormat = HashName("BoxCompleteThankYouMessageCatNameFormat"),
};
constexpr TextSetType SetOf(BoxCompleteThankYouMessage) {
  return TextSetType::BoxCompleteThankYouMessage;
}
// The prefix is only the two letters of the set's name, so the strings read
// "CNTitle_CheckForUpdate" and so on. The members form two families, RateThisGame_ and
// PlayTimeReward_, plus one that stands alone.
enum class CN : std::uint32_t {
  Title_CheckForUpdate = HashName("CNTitle_CheckForUpdate"),
  RateThisGame_Title = HashName("CNRateThisGame_Title"),
  // The two families differ in this word: Content here, Desc in PlayTimeReward_Desc. A key made by
  // swapping the family name would not exist.
  RateThisGame_Content = HashName("CNRateThisGame_Content"),
  RateThisGame_Yes = HashName("CNRateThisGame_Yes"),
  RateThisGame_No = HashName("CNRateThisGame_No"),
  PlayTimeReward_Title = HashName("CNPlayTimeReward_Title"),
  PlayTimeReward_Desc = HashName("CNPlayTimeReward_Desc"),
  PlayTimeReward_Yes = HashName("CNPlayTimeReward_Yes"),
  PlayTimeReward_No = HashName("CNPlayTimeReward_No"),
};
// Two type names are involved: the parameter is the enumeration of keys, and the result is the
// member of the set enumeration that shares its name.
constexpr TextSetType SetOf(CN) {
  return TextSetType::CN;
}
// Title stands without a suffix, and the other members start with the kind of element: Bubble_,
// Button_ or Noti_. The kinds are only part of the names; nothing in the code takes a name apart,
// since only the hash exists at run time.
enum class CatAppearLongtake : std::uint32_t {
  Title = HashName("CatAppearLongtakeTitle"),
  Bubble_WhichCat = HashName("CatAppearLongtakeBubble_WhichCat"),
  Button_Reveal = HashName("CatAppearLongtakeButton_Reveal"),
  Button_Welcome = HashName("CatAppearLongtakeButton_Welcome"),
  Noti_MoveIn = HashName("CatAppearLongtakeNoti_MoveIn"),
};
constexpr TextSetType SetOf(CatAppearLongtake) {
  return TextSetType::CatAppearLongtake;
}
// A set's name has to be exact to the letter: ChoreGame and ChoreGoal are both in the list of
// sets, and a string that began with ChoreGoal would give the key of another set. Only ChoreGame
// has fixed keys.
enum class ChoreGame : std::uint32_t {
  Button_Complete = HashName("ChoreGameButton_Complete"),
  Subtitle = HashName("ChoreGameSubtitle"),
};
constexpr TextSetType SetOf(ChoreGame) {
  return TextSetType::ChoreGame;
}
// These members repeat in two parallel groups, Modal_NotEnoughGold_ and Modal_NotEnoughGem_, each
// with Title, Guide and Action. The groups are not equal in size: see Modal_NotEnoughGem_Yes.
enum class Common : std::uint32_t {
  // GiftGive has a Button_Confirm of its own. The set's name at the front makes them
  // "CommonButton_Confirm" and "GiftGiveButton_Confirm", two keys with two texts.
  Button_Confirm = HashName("CommonButton_Confirm"),
  Button_Cancel = HashName("CommonButton_Cancel"),
  Button_Positive = HashName("CommonButton_Positive"),
  Button_Later = HashName("CommonButton_Later"),
  GlobalPopupTitle_Notice = HashName("CommonGlobalPopupTitle_Notice"),
  GlobalPopupTitle_Alert = HashName("CommonGlobalPopupTitle_Alert"),
  Modal_NotEnoughGold_Title = HashName("CommonModal_NotEnoughGold_Title"),
  Modal_NotEnoughGold_Guide = HashName("CommonModal_NotEnoughGold_Guide"),
  Modal_NotEnoughGold_Action = HashName("CommonModal_NotEnoughGold_Action"),
  Modal_NotEnoughGem_Title = HashName("CommonModal_NotEnoughGem_Title"),
  Modal_NotEnoughGem_Guide = HashName("CommonModal_NotEnoughGem_Guide"),
  Modal_NotEnoughGem_Action = HashName("CommonModal_NotEnoughGem_Action"),
  // Only the gem group has this fourth member. Code that handles gold and gems alike can't expect
  // a Modal_NotEnoughGold_Yes.
  Modal_NotEnoughGem_Yes = HashName("CommonModal_NotEnoughGem_Yes"),
  Ask_Quit = HashName("CommonAsk_Quit"),
  Noti_TryLater = HashName("CommonNoti_TryLater"),
  Noti_CopiedToClipboard = HashName("CommonNoti_CopiedToClipboard"),
  Error_AdNotLoadedYet = HashName("CommonError_AdNotLoadedYet"),
  Label_PriceFree = HashName("CommonLabel_PriceFree"),
};
// Answers a member of TextSetType, not a number. A caller that needs the 32-bit identifier has to
// cast it, as with the keys themselves.
constexpr TextSetType SetOf(Common) {
  return TextSetType::Common;
}
// Select, Selected and Reselect are three whole keys, not one stem with endings. Each string is
// hashed from its first letter to its last, so similar names give no similar numbers, and the
// order of the members says nothing about the order of the keys in a KeyArray.
enum class ConflictPopup : std::uint32_t {
  Title = HashName("ConflictPopupTitle"),
  Desc_BeforeSelect = HashName("ConflictPopupDesc_BeforeSelect"),
  Desc_AfterSelect = HashName("ConflictPopupDesc_AfterSelect"),
  // SaveHistoryPopup has a NowPlaying as well. The two strings differ in the set's name, so both
  // sets must have the text.
  NowPlaying = HashName("ConflictPopupNowPlaying"),
  PreviousPlayData = HashName("ConflictPopupPreviousPlayData"),
  PlayDateNow = HashName("ConflictPopupPlayDateNow"),
  CollectedCatCount = HashName("ConflictPopupCollectedCatCount"),
  CompletedMissionCount = HashName("ConflictPopupCompletedMissionCount"),
  Select = HashName("ConflictPopupSelect"),
  Selected = HashName("ConflictPopupSelected"),
  Discarded = HashName("ConflictPopupDiscarded"),
  Reselect = HashName("ConflictPopupReselect"),
  // Without the Button_ that Common and GiftGive put in front: the string is
  // "ConflictPopupConfirm".
  Confirm = HashName("ConflictPopupConfirm"),
};
constexpr TextSetType SetOf(ConflictPopup) {
  return TextSetType::ConflictPopup;
}
// The page members carry two numbers, the page first. Page1 has _1 and _2, while Page2 has only
// _1, so the second number doesn't run equally far on each page.
enum class DevelopersLetter : std::uint32_t {
  Title = HashName("DevelopersLetterTitle"),
  // The numbers are not padded: "DevelopersLetterPage1_1". Some other sets write two digits, as in
  // Desc_01, and the two styles can't be exchanged because the digits are hashed as characters.
  Page1_1 = HashName("DevelopersLetterPage1_1"),
  Page1_2 = HashName("DevelopersLetterPage1_2"),
  PictureCaption = HashName("DevelopersLetterPictureCaption"),
  Page2_1 = HashName("DevelopersLetterPage2_1"),
  From = HashName("DevelopersLetterFrom"),
  Button_ClaimReward = HashName("DevelopersLetterButton_ClaimReward"),
  Button_ReceivedReward = HashName("DevelopersLetterButton_ReceivedReward"),
};
constexpr TextSetType SetOf(DevelopersLetter) {
  return TextSetType::DevelopersLetter;
}
// With no separator, the end of the set's name and the start of the member's run together:
// RoomFormat becomes "DialogRoomFormat". When a string here is compared with the text data, the
// boundary has to be taken from the enumeration's name.
enum class Dialog : std::uint32_t {
  RoomFormat = HashName("DialogRoomFormat"),
  FirstFloor = HashName("DialogFirstFloor"),
};
constexpr TextSetType SetOf(Dialog) {
  return TextSetType::Dialog;
}
// The largest key enumeration here, with 25 members in the groups Lobby_, MyCode_, FriendCode_ and
// Call_ and one that stands alone. The groups exist only in the names. Titles and buttons repeat
// across them, so the group word is what tells Lobby_Title, MyCode_Title and FriendCode_Title
// apart.
enum class FriendInvite : std::uint32_t {
  Lobby_Title = HashName("FriendInviteLobby_Title"),
  Lobby_Speech_InProgress = HashName("FriendInviteLobby_Speech_InProgress"),
  Lobby_Speech_Complete = HashName("FriendInviteLobby_Speech_Complete"),
  Lobby_Button_MyCode = HashName("FriendInviteLobby_Button_MyCode"),
  Lobby_Button_FriendCode = HashName("FriendInviteLobby_Button_FriendCode"),
  MyCode_Title = HashName("FriendInviteMyCode_Title"),
  MyCode_Button_Ok = HashName("FriendInviteMyCode_Button_Ok"),
  MyCode_Label_InProgress = HashName("FriendInviteMyCode_Label_InProgress"),
  MyCode_Label_Share = HashName("FriendInviteMyCode_Label_Share"),
  MyCode_Button_Share = HashName("FriendInviteMyCode_Button_Share"),
  // A key in its own right and also the beginning of MyCode_Error_Button. FriendCode_Error_
  // differs: there the words are only a prefix, and no plain FriendCode_Error exists.
  MyCode_Error = HashName("FriendInviteMyCode_Error"),
  MyCode_Error_Button = HashName("FriendInviteMyCode_Error_Button"),
  MyCode_ShareMessage_Subject = HashName("FriendInviteMyCode_ShareMessage_Subject"),
  MyCode_ShareMessage_Text = HashName("FriendInviteMyCode_ShareMessage_Text"),
  MyCode_CopyMessage_Format = HashName("FriendInviteMyCode_CopyMessage_Format"),
  // Friend stands twice in the string, "FriendInviteFriendCode_Title": Invite closes the set's
  // name and FriendCode opens the member's.
  FriendCode_Title = HashName("FriendInviteFriendCode_Title"),
  FriendCode_Description = HashName("FriendInviteFriendCode_Description"),
  FriendCode_Button_Enter = HashName("FriendInviteFriendCode_Button_Enter"),
  FriendCode_Error_InvalidCode = HashName("FriendInviteFriendCode_Error_InvalidCode"),
  FriendCode_Error_AlreadyRegistered = HashName("FriendInviteFriendCode_Error_AlreadyRegistered"),
  FriendCode_Error_NetworkError = HashName("FriendInviteFriendCode_Error_NetworkError"),
  Call_Label_InProgress = HashName("FriendInviteCall_Label_InProgress"),
  Call_Label_Success = HashName("FriendInviteCall_Label_Success"),
  Call_Button_Success = HashName("FriendInviteCall_Button_Success"),
  // The member repeats the set's whole name, so the string begins with FriendInviteFriendInvite.
  // Dropping one of them would give a different key.
  FriendInvite_UnlockCondition = HashName("FriendInviteFriendInvite_UnlockCondition"),
};
constexpr TextSetType SetOf(FriendInvite) {
  return TextSetType::FriendInvite;
}
// FriendMedal is a set too, and its name is the beginning of this one. With no separator, a
// FriendMedal member named ObtainBoxOpen would spell the same string as BoxOpen here and get the
// same number. Such a key could be told apart only by its set.
enum class FriendMedalObtain : std::uint32_t {
  BoxOpen = HashName("FriendMedalObtainBoxOpen"),
  Button_Open = HashName("FriendMedalObtainButton_Open"),
};
constexpr TextSetType SetOf(FriendMedalObtain) {
  return TextSetType::FriendMedalObtain;
}
// Gift is a set as well, so the strings here also read as Gift followed by a longer member name.
// The same is true of GiftGive and GiftShop. A new fixed key for Gift must not start with Encyclo,
// Give or Shop in a way that completes one of theirs.
enum class GiftEncyclo : std::uint32_t {
  Title = HashName("GiftEncycloTitle"),
  Tooltip_UndiscoveredMatch = HashName("GiftEncycloTooltip_UndiscoveredMatch"),
};
constexpr TextSetType SetOf(GiftEncyclo) {
  return TextSetType::GiftEncyclo;
}
// The two members that begin with GemDiscovered_Modal_ have Title and Message, whereas the modal
// groups in Common use Title, Guide and Action. The last word can't be carried over from one set
// to the other.
enum class GiftGive : std::uint32_t {
  Label_AskWhom = HashName("GiftGiveLabel_AskWhom"),
  Button_Select = HashName("GiftGiveButton_Select"),
  Button_Confirm = HashName("GiftGiveButton_Confirm"),
  Bubble_LikesThisGift = HashName("GiftGiveBubble_LikesThisGift"),
  Noti_SelectCatFirst = HashName("GiftGiveNoti_SelectCatFirst"),
  GemDiscovered_Modal_Title = HashName("GiftGiveGemDiscovered_Modal_Title"),
  GemDiscovered_Modal_Message = HashName("GiftGiveGemDiscovered_Modal_Message"),
};
constexpr TextSetType SetOf(GiftGive) {
  return TextSetType::GiftGive;
}
// Restock_ and SlotUnlock_ both have a Modal_Title and a Modal_Message, and Title alone is a
// further key. Read as one string, "GiftShopTitle" would also be what a Gift member named
// ShopTitle hashes to.
enum class GiftShop : std::uint32_t {
  Title = HashName("GiftShopTitle"),
  Speech_Normal = HashName("GiftShopSpeech_Normal"),
  // Restock has a Panel member beside its modal pair; SlotUnlock has no counterpart to it.
  Restock_Panel = HashName("GiftShopRestock_Panel"),
  Restock_Modal_Title = HashName("GiftShopRestock_Modal_Title"),
  Restock_Modal_Message = HashName("GiftShopRestock_Modal_Message"),
  SlotUnlock_Modal_Title = HashName("GiftShopSlotUnlock_Modal_Title"),
  SlotUnlock_Modal_Message = HashName("GiftShopSlotUnlock_Modal_Message"),
  Noti_GiftRestock = HashName("GiftShopNoti_GiftRestock"),
};
constexpr TextSetType SetOf(GiftShop) {
  return TextSetType::GiftShop;
}
// The members are whole words without group prefixes, apart from the three that begin with
// Restore. Because this is a scoped enumeration, a general name such as Unknown doesn't reach the
// surrounding namespace.
enum class IAP : std::uint32_t {
  // The member's own name begins with IAP, so the string has it twice: "IAPIAPNotInitialized". The
  // doubling follows from the pattern and has to stay.
  IAPNotInitialized = HashName("IAPIAPNotInitialized"),
  UserDataConflicted = HashName("IAPUserDataConflicted"),
  TransactionRunning = HashName("IAPTransactionRunning"),
  PurchasingUnavailable = HashName("IAPPurchasingUnavailable"),
  ExistingPurchasePending = HashName("IAPExistingPurchasePending"),
  ProductUnavailable = HashName("IAPProductUnavailable"),
  SignatureInvalid = HashName("IAPSignatureInvalid"),
  PaymentDeclined = HashName("IAPPaymentDeclined"),
  DuplicateTransaction = HashName("IAPDuplicateTransaction"),
  Unknown = HashName("IAPUnknown"),
  // Also the tail of RestoreSuccessButPending. The two are separate keys, as is RestoreSuccess,
  // and each needs its own text.
  SuccessButPending = HashName("IAPSuccessButPending"),
  RestorePurchaseFailed = HashName("IAPRestorePurchaseFailed"),
  RestoreSuccessButPending = HashName("IAPRestoreSuccessButPending"),
  RestoreSuccess = HashName("IAPRestoreSuccess"),
};
// The value plays no part, so even SetOf(IAP{}) answers the right set, although IAP has no member
// written as zero.
constexpr TextSetType SetOf(IAP) {
  return TextSetType::IAP;
}
// Three members without groups or numbers. OpenBox here and BoxOpen in FriendMedalObtain have
// their words in opposite order, and the order is part of each key.
enum class InteriorDeliveryFlow : std::uint32_t {
  Ongoing = HashName("InteriorDeliveryFlowOngoing"),
  OpenBox = HashName("InteriorDeliveryFlowOpenBox"),
  FastForward = HashName("InteriorDeliveryFlowFastForward"),
};
constexpr TextSetType SetOf(InteriorDeliveryFlow) {
  return TextSetType::InteriorDeliveryFlow;
}
// Uses SpeechBalloon_ where GiftShop writes Speech_, and has Bubble_ members beside it. The three
// words are not interchangeable: only the exact one gives a key that is listed.
enum class InteriorShop : std::uint32_t {
  SpeechBalloon_WantStuff = HashName("InteriorShopSpeechBalloon_WantStuff"),
  SpeechBalloon_GotAllStuff = HashName("InteriorShopSpeechBalloon_GotAllStuff"),
  SpeechBalloon_NotYetStocked = HashName("InteriorShopSpeechBalloon_NotYetStocked"),
  SpeechBalloon_Tutorial = HashName("InteriorShopSpeechBalloon_Tutorial"),
  Button_Purchase = HashName("InteriorShopButton_Purchase"),
  Bubble_NotEnoughGold = HashName("InteriorShopBubble_NotEnoughGold"),
  // Interior is repeated where the names meet: "InteriorShopInteriorCell_Locked". The first
  // belongs to the set and the second to the member.
  InteriorCell_Locked = HashName("InteriorShopInteriorCell_Locked"),
  InteriorCell_SoldOut = HashName("InteriorShopInteriorCell_SoldOut"),
  // There is no plain Bubble_Locked in this set, only this one and Bubble_Locked_Mission.
  // AchievementPopup and SkinSelector do have the plain name.
  Bubble_Locked_Level = HashName("InteriorShopBubble_Locked_Level"),
  Bubble_Locked_Mission = HashName("InteriorShopBubble_Locked_Mission"),
};
constexpr TextSetType SetOf(InteriorShop) {
  return TextSetType::InteriorShop;
}
// One MissionTitle goes with two descriptions, MissionDesc_Normal and MissionDesc_Tutorial. There
// are no titles by kind, so code that chooses a description has nothing to choose for the title.
enum class MissionAcceptPopup : std::uint32_t {
  MissionTitle = HashName("MissionAcceptPopupMissionTitle"),
  MissionDesc_Normal = HashName("MissionAcceptPopupMissionDesc_Normal"),
  MissionDesc_Tutorial = HashName("MissionAcceptPopupMissionDesc_Tutorial"),
  Button_Accept = HashName("MissionAcceptPopupButton_Accept"),
  Button_Complete = HashName("MissionAcceptPopupButton_Complete"),
  // Goto is written as one word with a small t, as in AlbumPopup's GotoList_Button.
  Button_GotoInteriorShop = HashName("MissionAcceptPopupButton_GotoInteriorShop"),
};
constexpr TextSetType SetOf(MissionAcceptPopup) {
  return TextSetType::MissionAcceptPopup;
}
// Description is written in full here and in FriendInvite; other sets shorten it to Desc.
// "NewCatPopupDesc" is not a key of the list.
enum class NewCatPopup : std::uint32_t {
  Title = HashName("NewCatPopupTitle"),
  Description = HashName("NewCatPopupDescription"),
};
constexpr TextSetType SetOf(NewCatPopup) {
  return TextSetType::NewCatPopup;
}
// Names with and without an inner underscore stand side by side: LockedText and LockedDesc are
// single words, while Unlockable_Title and Unlockable_Desc are split. The hash sees the underscore
// as a character like any other.
enum class NonogramDifficultySelector : std::uint32_t {
  Title = HashName("NonogramDifficultySelectorTitle"),
  // The string contains Difficulty twice, on either side of Selector.
  Difficulty_Normal = HashName("NonogramDifficultySelectorDifficulty_Normal"),
  Difficulty_Hard = HashName("NonogramDifficultySelectorDifficulty_Hard"),
  LockedText = HashName("NonogramDifficultySelectorLockedText"),
  LockedDesc = HashName("NonogramDifficultySelectorLockedDesc"),
  Unlockable_Title = HashName("NonogramDifficultySelectorUnlockable_Title"),
  Unlockable_Desc = HashName("NonogramDifficultySelectorUnlockable_Desc"),
  Unlockable_Tap = HashName("NonogramDifficultySelectorUnlockable_Tap"),
  CompletedAll = HashName("NonogramDifficultySelectorCompletedAll"),
  // Normal has only this popup member, while Hard has Completed and Locked. A Popup_Normal_Locked
  // is not in the list.
  Popup_Normal_Completed = HashName("NonogramDifficultySelectorPopup_Normal_Completed"),
  Popup_Hard_Completed = HashName("NonogramDifficultySelectorPopup_Hard_Completed"),
  Popup_Hard_Locked = HashName("NonogramDifficultySelectorPopup_Hard_Locked"),
};
constexpr TextSetType SetOf(NonogramDifficultySelector) {
  return TextSetType::NonogramDifficultySelector;
}
// Mixes two word orders: Replay_Button ends with the kind of element, while Button_Play,
// Button_NotYetCompleted and Button_Continue begin with it. Take the name from here and don't
// build it by rule.
enum class NonogramGalleryPopup : std::uint32_t {
  Title = HashName("NonogramGalleryPopupTitle"),
  ThemeTitleFormat = HashName("NonogramGalleryPopupThemeTitleFormat"),
  Replay_Button = HashName("NonogramGalleryPopupReplay_Button"),
  Bubble_NotPlayedNonogram = HashName("NonogramGalleryPopupBubble_NotPlayedNonogram"),
  Button_Play = HashName("NonogramGalleryPopupButton_Play"),
  Button_NotYetCompleted = HashName("NonogramGalleryPopupButton_NotYetCompleted"),
  Button_Continue = HashName("NonogramGalleryPopupButton_Continue"),
  // Plural Updates, unlike the Bubble_WaitForNextUpdate of AlbumPopup and TowerScene.
  Label_WaitForNextUpdates = HashName("NonogramGalleryPopupLabel_WaitForNextUpdates"),
  Label_ComingSoon = HashName("NonogramGalleryPopupLabel_ComingSoon"),
};
constexpr TextSetType SetOf(NonogramGalleryPopup) {
  return TextSetType::NonogramGalleryPopup;
}
// GoBack_ has Message, Confirm and Cancel, WrongGuess_ has Label and Format, and HintRefill_ has
// Title and Description. The same idea has different last words in other sets, so a name can't be
// inferred from a similar group elsewhere.
enum class NonogramGame : std::uint32_t {
  ThemeProgress_Format = HashName("NonogramGameThemeProgress_Format"),
  WrongGuess_Label = HashName("NonogramGameWrongGuess_Label"),
  WrongGuess_Format = HashName("NonogramGameWrongGuess_Format"),
  GoBack_Message = HashName("NonogramGameGoBack_Message"),
  GoBack_Confirm = HashName("NonogramGameGoBack_Confirm"),
  GoBack_Cancel = HashName("NonogramGameGoBack_Cancel"),
  Noti_NoHintLeft = HashName("NonogramGameNoti_NoHintLeft"),
  HintRefill_Title = HashName("NonogramGameHintRefill_Title"),
  HintRefill_Description = HashName("NonogramGameHintRefill_Description"),
};
constexpr TextSetType SetOf(NonogramGame) {
  return TextSetType::NonogramGame;
}
// The kind comes first for titles, headers and buttons, but last for the settings:
// Config_AutoLineX_Title and Config_AutoLineX_Desc. A new setting in the same style needs both
// members of the pair, each added here and in ZINTRA_TEXT_KEYS.
enum class NonogramMenuPopup : std::uint32_t {
  Title_Pause = HashName("NonogramMenuPopupTitle_Pause"),
  // A full key that is also the beginning of Header_Feedback_SoundOnly. Both exist on their own;
  // neither falls back to the other.
  Header_Feedback = HashName("NonogramMenuPopupHeader_Feedback"),
  Header_Feedback_SoundOnly = HashName("NonogramMenuPopupHeader_Feedback_SoundOnly"),
  Header_Nonogram = HashName("NonogramMenuPopupHeader_Nonogram"),
  Button_TouchControl = HashName("NonogramMenuPopupButton_TouchControl"),
  Button_CrossControl = HashName("NonogramMenuPopupButton_CrossControl"),
  Button_SkinSelect = HashName("NonogramMenuPopupButton_SkinSelect"),
  Button_AdvancedSettings = HashName("NonogramMenuPopupButton_AdvancedSettings"),
  Button_ContinueGame = HashName("NonogramMenuPopupButton_ContinueGame"),
  // Popup appears twice in a row in the string, "NonogramMenuPopupPopup_AskReset".
  Popup_AskReset = HashName("NonogramMenuPopupPopup_AskReset"),
  Title_AdvancedSettings = HashName("NonogramMenuPopupTitle_AdvancedSettings"),
  Config_AutoLineX_Title = HashName("NonogramMenuPopupConfig_AutoLineX_Title"),
  Config_AutoLineX_Desc = HashName("NonogramMenuPopupConfig_AutoLineX_Desc"),
  Config_SmartClueDimming_Title = HashName("NonogramMenuPopupConfig_SmartClueDimming_Title"),
  Config_SmartClueDimming_Desc = HashName("NonogramMenuPopupConfig_SmartClueDimming_Desc"),
};
constexpr TextSetType SetOf(NonogramMenuPopup) {
  return TextSetType::NonogramMenuPopup;
}
// Every member begins with Result_, so every string has "NonogramResultResult_" at its front.
// Shortening the members to ClaimPrize and the like would be harmless only if the strings kept
// their second Result_.
enum class NonogramResult : std::uint32_t {
  Result_ClaimPrize = HashName("NonogramResultResult_ClaimPrize"),
  Result_CanBuyRequestedStuff = HashName("NonogramResultResult_CanBuyRequestedStuff"),
  Result_TryNextLevel = HashName("NonogramResultResult_TryNextLevel"),
  Result_GoBackToTower = HashName("NonogramResultResult_GoBackToTower"),
  Result_GoBackToGallery = HashName("NonogramResultResult_GoBackToGallery"),
  Result_CanBuyNewBoxKey = HashName("NonogramResultResult_CanBuyNewBoxKey"),
};
constexpr TextSetType SetOf(NonogramResult) {
  return TextSetType::NonogramResult;
}
// An enumeration with a single key still needs its own type and its own SetOf, since the set is
// found through the type.
enum class NonogramTips : std::uint32_t {
  Title = HashName("NonogramTipsTitle"),
};
constexpr TextSetType SetOf(NonogramTips) {
  return TextSetType::NonogramTips;
}
// The set's name has an underscore, NonogramTutorial_ActionButtonGuide, and the type's name has
// none. The strings follow the set, so they keep it: hashing the type's name instead would give
// eight wrong keys. The alias after the enumeration lets code written from ZINTRA_TEXT_KEYS use
// the first argument as a type name without a special case.
enum class NonogramTutorialActionButtonGuide : std::uint32_t {
  // ButtonGuide stands twice, closing the set's name and opening the member's.
  ButtonGuide_Start = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_Start"),
  // Step 1 is split into 1_1 and 1_2, while 2 and 3 are whole. There is no plain ButtonGuide_1, so
  // counting from 1 to 3 doesn't yield the names.
  ButtonGuide_1_1 = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_1_1"),
  ButtonGuide_1_2 = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_1_2"),
  ButtonGuide_2 = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_2"),
  ButtonGuide_3 = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_3"),
  ButtonGuide_End = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_End"),
  ButtonGuide_Next = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_Next"),
  ButtonGuide_Done = HashName("NonogramTutorial_ActionButtonGuideButtonGuide_Done"),
};
// The key enumeration of the set NonogramTutorial_ActionButtonGuide, also under that name.
using NonogramTutorial_ActionButtonGuide = NonogramTutorialActionButtonGuide;
// One overload serves both names, because an alias is the same type and not a new one. A second
// overload under the alias would be a redefinition.
constexpr TextSetType SetOf(NonogramTutorialActionButtonGuide) {
  return TextSetType::NonogramTutorial_ActionButtonGuide;
}
// Named like the type for the other tutorial set: no underscore in the type, but one in the set's
// name and in the strings. The members begin with Tutorial_Skip_, so the full string repeats both
// words: "NonogramTutorial_SkipPopupTutorial_Skip_Yes".
enum class NonogramTutorialSkipPopup : std::uint32_t {
  Tutorial_Skip_Message = HashName("NonogramTutorial_SkipPopupTutorial_Skip_Message"),
  Tutorial_Skip_Yes = HashName("NonogramTutorial_SkipPopupTutorial_Skip_Yes"),
  Tutorial_Skip_No = HashName("NonogramTutorial_SkipPopupTutorial_Skip_No"),
  Tutorial_Skip_Button = HashName("NonogramTutorial_SkipPopupTutorial_Skip_Button"),
};
// The key enumeration of the set NonogramTutorial_SkipPopup, also under that name.
using NonogramTutorial_SkipPopup = NonogramTutorialSkipPopup;
constexpr TextSetType SetOf(NonogramTutorialSkipPopup) {
  // The member of TextSetType is written with the underscore because it comes from the list of
  // sets, where the alias spelling is the original name.
  return TextSetType::NonogramTutorial_SkipPopup;
}
// This set's name is the beginning of NotificationAllowPopup. A member named AllowPopupTitle added
// here would hash the very string that Title has there, and the two keys would be equal numbers.
enum class Notification : std::uint32_t {
  Pencil_Title = HashName("NotificationPencil_Title"),
};
// The overloads are told apart by type and not by spelling, so a set whose name begins another's
// can't be confused with it.
constexpr TextSetType SetOf(Notification) {
  return TextSetType::Notification;
}
// Title and Desc without any group word. TreasureMission has the same two names, so the prefix
// alone separates the strings.
enum class NotificationAllowPopup : std::uint32_t {
  Title = HashName("NotificationAllowPopupTitle"),
  Desc = HashName("NotificationAllowPopupDesc"),
};
constexpr TextSetType SetOf(NotificationAllowPopup) {
  return TextSetType::NotificationAllowPopup;
}
// Silence is also a member of TotemMessage. The keys come from "OtherlandEntranceSilence" and
// "TotemMessageSilence", so each set has to supply its own text.
enum class OtherlandEntrance : std::uint32_t {
  ComeBackLater = HashName("OtherlandEntranceComeBackLater"),
  Silence = HashName("OtherlandEntranceSilence"),
};
constexpr TextSetType SetOf(OtherlandEntrance) {
  return TextSetType::OtherlandEntrance;
}
// Two groups of bubbles, Mousy_Bubble_ and Tv_Bubble_, have four members each, with different
// endings. NoAd exists only in the first and NoWifi only in the second, so an ending can't be
// moved between them.
enum class PencilAdPopup : std::uint32_t {
  Title = HashName("PencilAdPopupTitle"),
  Mousy_Bubble_Normal = HashName("PencilAdPopupMousy_Bubble_Normal"),
  Mousy_Bubble_Basket = HashName("PencilAdPopupMousy_Bubble_Basket"),
  Mousy_Bubble_NoAd = HashName("PencilAdPopupMousy_Bubble_NoAd"),
  Mousy_Bubble_InfinitePencil = HashName("PencilAdPopupMousy_Bubble_InfinitePencil"),
  Tv_Bubble_Idle = HashName("PencilAdPopupTv_Bubble_Idle"),
  Tv_Bubble_Bonus = HashName("PencilAdPopupTv_Bubble_Bonus"),
  Tv_Bubble_Loading = HashName("PencilAdPopupTv_Bubble_Loading"),
  Tv_Bubble_NoWifi = HashName("PencilAdPopupTv_Bubble_NoWifi"),
  // Separate from Tv_Bubble_NoWifi just above: the same ending, but two keys and two texts.
  Noti_NoWifi = HashName("PencilAdPopupNoti_NoWifi"),
  // The buttons come in pairs, Positive and Decline for Store and for Ad, with the kind written
  // before the choice and no underscore between them.
  Button_StorePositive = HashName("PencilAdPopupButton_StorePositive"),
  Button_StoreDecline = HashName("PencilAdPopupButton_StoreDecline"),
  Button_AdPositive = HashName("PencilAdPopupButton_AdPositive"),
  Button_AdDecline = HashName("PencilAdPopupButton_AdDecline"),
  Button_FirstAdBadge = HashName("PencilAdPopupButton_FirstAdBadge"),
};
constexpr TextSetType SetOf(PencilAdPopup) {
  return TextSetType::PencilAdPopup;
}
// Five product groups share the shape Product_name_part. Each of them has a Title, but Bubble
// exists only for InfinitePencil, Basket and Pencil, and the remaining parts belong to single
// products. Code that goes through the products can count on the title and on nothing else.
enum class PencilStorePopup : std::uint32_t {
  Title = HashName("PencilStorePopupTitle"),
  Product_InfinitePencil_Title = HashName("PencilStorePopupProduct_InfinitePencil_Title"),
  Product_InfinitePencil_Bubble = HashName("PencilStorePopupProduct_InfinitePencil_Bubble"),
  Product_Basket_Title = HashName("PencilStorePopupProduct_Basket_Title"),
  Product_Basket_Bubble = HashName("PencilStorePopupProduct_Basket_Bubble"),
  Product_Basket_NonogramSkin = HashName("PencilStorePopupProduct_Basket_NonogramSkin"),
  Product_Basket_SaleBadge = HashName("PencilStorePopupProduct_Basket_SaleBadge"),
  Product_DailyAd_Title = HashName("PencilStorePopupProduct_DailyAd_Title"),
  // DailyAd has two button members, this one and its Complete form. RemoveAds has a Complete as
  // well, but without Button_ in its name.
  Product_DailyAd_Button_Noti = HashName("PencilStorePopupProduct_DailyAd_Button_Noti"),
  Product_DailyAd_Button_Complete = HashName("PencilStorePopupProduct_DailyAd_Button_Complete"),
  // Pencil is a product group of its own and also the ending of InfinitePencil, so the underscore
  // before it is what separates Product_Pencil_Title from Product_InfinitePencil_Title.
  Product_Pencil_Title = HashName("PencilStorePopupProduct_Pencil_Title"),
  Product_Pencil_Bubble = HashName("PencilStorePopupProduct_Pencil_Bubble"),
  Product_RemoveAds_Title = HashName("PencilStorePopupProduct_RemoveAds_Title"),
  Product_RemoveAds_Desc = HashName("PencilStorePopupProduct_RemoveAds_Desc"),
  Product_RemoveAds_Complete = HashName("PencilStorePopupProduct_RemoveAds_Complete"),
};
constexpr TextSetType SetOf(PencilStorePopup) {
  return TextSetType::PencilStorePopup;
}
// The paragraph numbers have two digits. Since they are hashed as text, Paragraph_1 would be a
// different string and not a short way to write Paragraph_01.
enum class PersonalizedAdPopup : std::uint32_t {
  Paragraph_01 = HashName("PersonalizedAdPopupParagraph_01"),
  Paragraph_02 = HashName("PersonalizedAdPopupParagraph_02"),
  DevName = HashName("PersonalizedAdPopupDevName"),
};
constexpr TextSetType SetOf(PersonalizedAdPopup) {
  return TextSetType::PersonalizedAdPopup;
}
// PiggyBankInfoPopup and PiggyBankPopup part after PiggyBank, so neither name is the beginning of
// the other and their strings can't run into each other. The descriptions here are numbered with
// two digits from 01 to 03.
enum class PiggyBankInfoPopup : std::uint32_t {
  Title = HashName("PiggyBankInfoPopupTitle"),
  Desc_01 = HashName("PiggyBankInfoPopupDesc_01"),
  Desc_02 = HashName("PiggyBankInfoPopupDesc_02"),
  Desc_03 = HashName("PiggyBankInfoPopupDesc_03"),
};
constexpr TextSetType SetOf(PiggyBankInfoPopup) {
  return TextSetType::PiggyBankInfoPopup;
}
// The descriptions are named by state, Empty, Half and Full, unlike the numbered ones of
// PiggyBankInfoPopup. Which state applies is decided elsewhere; these are only the keys for it.
enum class PiggyBankPopup : std::uint32_t {
  Title = HashName("PiggyBankPopupTitle"),
  Desc_Empty = HashName("PiggyBankPopupDesc_Empty"),
  Desc_Half = HashName("PiggyBankPopupDesc_Half"),
  Desc_Full = HashName("PiggyBankPopupDesc_Full"),
  Noti_CantOpen = HashName("PiggyBankPopupNoti_CantOpen"),
};
constexpr TextSetType SetOf(PiggyBankPopup) {
  return TextSetType::PiggyBankPopup;
}
// The set is called PremiumCat_Product and the type drops the underscore; the strings keep the
// set's spelling. Many other sets begin with PremiumCat_, but only this one and PremiumCat_Reward
// have key enumerations here.
enum class PremiumCatProduct : std::uint32_t {
  OfferTimeLimit = HashName("PremiumCat_ProductOfferTimeLimit"),
  OfferEndsToday = HashName("PremiumCat_ProductOfferEndsToday"),
  ExtraRewardBubble = HashName("PremiumCat_ProductExtraRewardBubble"),
  // Product is doubled in the string. The 2 is simply part of the name: the list has no
  // ProductDesc or ProductDesc1.
  ProductDesc2 = HashName("PremiumCat_ProductProductDesc2"),
  PurchaseButtonBanner = HashName("PremiumCat_ProductPurchaseButtonBanner"),
};
// The key enumeration of the set PremiumCat_Product, also under that name.
using PremiumCat_Product = PremiumCatProduct;
constexpr TextSetType SetOf(PremiumCatProduct) {
  return TextSetType::PremiumCat_Product;
}
// PremiumCat_Reward is a different set from the Holiday, Picnic, Shark and Snow ones that also end
// in _Reward. Those have no fixed keys, and a key from here does not belong to any of them.
enum class PremiumCatReward : std::uint32_t {
  Title_BeforePurchase = HashName("PremiumCat_RewardTitle_BeforePurchase"),
  Title_AfterPurchase = HashName("PremiumCat_RewardTitle_AfterPurchase"),
  // "PremiumCat_RewardReward_Pencil": the first Reward ends the set's name, the second begins the
  // member's.
  Reward_Pencil = HashName("PremiumCat_RewardReward_Pencil"),
};
// The key enumeration of the set PremiumCat_Reward, also under that name.
using PremiumCat_Reward = PremiumCatReward;
// Takes keys written with either name of the type, PremiumCatReward or PremiumCat_Reward, and
// answers the set by its underscored name.
constexpr TextSetType SetOf(PremiumCatReward) {
  return TextSetType::PremiumCat_Reward;
}
// The members for one entry begin with Entry_Label_ or Entry_Button_; the others have no Entry_.
// Four Time_ members cover a moment, minutes, hours and days, and the first is singular while the
// rest are plural.
enum class SaveHistoryPopup : std::uint32_t {
  Title = HashName("SaveHistoryPopupTitle"),
  // ConflictPopup has the same member name under its own prefix.
  NowPlaying = HashName("SaveHistoryPopupNowPlaying"),
  Entry_Label_SaveDateTime = HashName("SaveHistoryPopupEntry_Label_SaveDateTime"),
  Entry_Label_TowerLevel = HashName("SaveHistoryPopupEntry_Label_TowerLevel"),
  Entry_Label_CatCount = HashName("SaveHistoryPopupEntry_Label_CatCount"),
  Entry_Label_InteriorCount = HashName("SaveHistoryPopupEntry_Label_InteriorCount"),
  Entry_Label_NonogramLevelCount = HashName("SaveHistoryPopupEntry_Label_NonogramLevelCount"),
  Entry_Label_Faulted = HashName("SaveHistoryPopupEntry_Label_Faulted"),
  Entry_Button_Play = HashName("SaveHistoryPopupEntry_Button_Play"),
  // RestoreAndPlay and Play are two separate button keys, chosen by name and not combined from
  // parts.
  Entry_Button_RestoreAndPlay = HashName("SaveHistoryPopupEntry_Button_RestoreAndPlay"),
  Alert_CannotRestoreFaultedData = HashName("SaveHistoryPopupAlert_CannotRestoreFaultedData"),
  Alert_BackupFailed = HashName("SaveHistoryPopupAlert_BackupFailed"),
  SelectedData = HashName("SaveHistoryPopupSelectedData"),
  Ask_PlayWithData = HashName("SaveHistoryPopupAsk_PlayWithData"),
  Time_MomentAgo = HashName("SaveHistoryPopupTime_MomentAgo"),
  Time_MinutesAgo = HashName("SaveHistoryPopupTime_MinutesAgo"),
  Time_HoursAgo = HashName("SaveHistoryPopupTime_HoursAgo"),
  Time_DaysAgo = HashName("SaveHistoryPopupTime_DaysAgo"),
};
constexpr TextSetType SetOf(SaveHistoryPopup) {
  return TextSetType::SaveHistoryPopup;
}
// Kinds of names are mixed here. Most end with what they label, as in Help_Button or
// Sound_Bgm_Label, while RestorePurchase and SpecialThanks have no such ending. VisitFacebook_ has
// a Button and a Reward, but VisitCommunity_ has only a Button.
enum class SettingsPopup : std::uint32_t {
  Title = HashName("SettingsPopupTitle"),
  Credit_Title = HashName("SettingsPopupCredit_Title"),
  Credit_DesignArt_Label = HashName("SettingsPopupCredit_DesignArt_Label"),
  Credit_Program_Label = HashName("SettingsPopupCredit_Program_Label"),
  Sound_Bgm_Label = HashName("SettingsPopupSound_Bgm_Label"),
  Sound_Sfx_Label = HashName("SettingsPopupSound_Sfx_Label"),
  Sound_OnState = HashName("SettingsPopupSound_OnState"),
  Sound_OffState = HashName("SettingsPopupSound_OffState"),
  Help_Button = HashName("SettingsPopupHelp_Button"),
  Help_MailSubject = HashName("SettingsPopupHelp_MailSubject"),
  RestorePurchase = HashName("SettingsPopupRestorePurchase"),
  VisitFacebook_Button = HashName("SettingsPopupVisitFacebook_Button"),
  VisitFacebook_Reward = HashName("SettingsPopupVisitFacebook_Reward"),
  License_Button = HashName("SettingsPopupLicense_Button"),
  // The plain name is a key beside its two state forms, ConnectedState and DisconnectedState, so
  // three texts are needed and none stands in for another.
  Connect_GPGS = HashName("SettingsPopupConnect_GPGS"),
  Connect_GPGS_ConnectedState = HashName("SettingsPopupConnect_GPGS_ConnectedState"),
  Connect_GPGS_DisconnectedState = HashName("SettingsPopupConnect_GPGS_DisconnectedState"),
  SpecialThanks = HashName("SettingsPopupSpecialThanks"),
  VisitCommunity_Button = HashName("SettingsPopupVisitCommunity_Button"),
  SaveHistory_Button = HashName("SettingsPopupSaveHistory_Button"),
};
constexpr TextSetType SetOf(SettingsPopup) {
  return TextSetType::SettingsPopup;
}
// Five members begin with Bubble_Locked: the plain one and four that go on with a reason. Each
// reason has its own text, and nothing here falls back from a longer name to the plain one.
enum class SkinSelector : std::uint32_t {
  Title_TowerSkin = HashName("SkinSelectorTitle_TowerSkin"),
  Title_NonogramSkin = HashName("SkinSelectorTitle_NonogramSkin"),
  // Selected and Select differ in their last two letters only. They are unrelated numbers, so a
  // slip between them compiles and shows the wrong text without any log entry.
  SkinCell_Selected = HashName("SkinSelectorSkinCell_Selected"),
  SkinCell_Select = HashName("SkinSelectorSkinCell_Select"),
  SkinCell_Locked = HashName("SkinSelectorSkinCell_Locked"),
  Bubble_Locked = HashName("SkinSelectorBubble_Locked"),
  Popup_AskPurchaseSkin = HashName("SkinSelectorPopup_AskPurchaseSkin"),
  Notice_PurchaseCompleted = HashName("SkinSelectorNotice_PurchaseCompleted"),
  Bubble_Locked_Premium = HashName("SkinSelectorBubble_Locked_Premium"),
  // Bubble_Locked_Premium is the beginning of this name but not a group that contains it.
  Bubble_Locked_PremiumCatEvent = HashName("SkinSelectorBubble_Locked_PremiumCatEvent"),
  Bubble_Locked_FriendInvite = HashName("SkinSelectorBubble_Locked_FriendInvite"),
};
constexpr TextSetType SetOf(SkinSelector) {
  return TextSetType::SkinSelector;
}
// The shortest prefix but one: three letters run straight into the member, as in "TOSTitle" and
// "TOSButton_Accept".
enum class TOS : std::uint32_t {
  Title = HashName("TOSTitle"),
  Message = HashName("TOSMessage"),
  Button_Accept = HashName("TOSButton_Accept"),
  Button_TermsOfUse = HashName("TOSButton_TermsOfUse"),
};
constexpr TextSetType SetOf(TOS) {
  return TextSetType::TOS;
}
// The set's name begins with Title, but it has no member of that name: its strings are
// "TitleSceneTapToStart" and "TitleSceneSyncProgress".
enum class TitleScene : std::uint32_t {
  TapToStart = HashName("TitleSceneTapToStart"),
  SyncProgress = HashName("TitleSceneSyncProgress"),
};
constexpr TextSetType SetOf(TitleScene) {
  return TextSetType::TitleScene;
}
// Two members carry a group, OtherlandMission_, and the rest are single phrases. OtherlandEntrance
// is a different set, although one of its members, Silence, occurs here too.
enum class TotemMessage : std::uint32_t {
  HelloButton = HashName("TotemMessageHelloButton"),
  Silence = HashName("TotemMessageSilence"),
  // Totem is in the set's name and in the member's, so the string reads "TotemMessageTotemSleep".
  TotemSleep = HashName("TotemMessageTotemSleep"),
  ComeBackWhenBoxCompleted = HashName("TotemMessageComeBackWhenBoxCompleted"),
  ThanksForMakingCatHappy = HashName("TotemMessageThanksForMakingCatHappy"),
  OtherlandMission_Title = HashName("TotemMessageOtherlandMission_Title"),
  OtherlandMission_Button_Complete = HashName("TotemMessageOtherlandMission_Button_Complete"),
};
constexpr TextSetType SetOf(TotemMessage) {
  return TextSetType::TotemMessage;
}
// There is no plain Title in this set: the choice is between Title_RegularCat and
// Title_PremiumCat. Code that assumes each popup has a Title doesn't compile for this type.
enum class TowerLevelUpPopup : std::uint32_t {
  Title_RegularCat = HashName("TowerLevelUpPopupTitle_RegularCat"),
  Title_PremiumCat = HashName("TowerLevelUpPopupTitle_PremiumCat"),
  Reward_NewInterior = HashName("TowerLevelUpPopupReward_NewInterior"),
  NewCatAvailable = HashName("TowerLevelUpPopupNewCatAvailable"),
  DiaryDiscovered = HashName("TowerLevelUpPopupDiaryDiscovered"),
  RelationshipDeveloped = HashName("TowerLevelUpPopupRelationshipDeveloped"),
};
constexpr TextSetType SetOf(TowerLevelUpPopup) {
  return TextSetType::TowerLevelUpPopup;
}
// Both member names also occur in AlbumPopup. SetOf gives TowerScene for these and AlbumPopup for
// those, so a key passed with its type always reaches the right set, while a bare name says too
// little.
enum class TowerScene : std::uint32_t {
  Bubble_NotFoundCat = HashName("TowerSceneBubble_NotFoundCat"),
  Bubble_WaitForNextUpdate = HashName("TowerSceneBubble_WaitForNextUpdate"),
};
constexpr TextSetType SetOf(TowerScene) {
  return TextSetType::TowerScene;
}
// Two groups, QuestWidget_ and NonogramPlayButton_. Widget appears twice in a string such as
// "TowerWidgetQuestWidget_Totem".
enum class TowerWidget : std::uint32_t {
  // MissionAccept is one word, but the next two members split it as Mission_InProgress and
  // Mission_Completable. The underscore is hashed, so the uneven spelling must be kept.
  QuestWidget_MissionAccept = HashName("TowerWidgetQuestWidget_MissionAccept"),
  QuestWidget_Mission_InProgress = HashName("TowerWidgetQuestWidget_Mission_InProgress"),
  QuestWidget_Mission_Completable = HashName("TowerWidgetQuestWidget_Mission_Completable"),
  QuestWidget_NewCat = HashName("TowerWidgetQuestWidget_NewCat"),
  QuestWidget_Totem = HashName("TowerWidgetQuestWidget_Totem"),
  QuestWidget_Treasure = HashName("TowerWidgetQuestWidget_Treasure"),
  NonogramPlayButton_DifficultyNormal = HashName("TowerWidgetNonogramPlayButton_DifficultyNormal"),
  NonogramPlayButton_DifficultyHard = HashName("TowerWidgetNonogramPlayButton_DifficultyHard"),
};
constexpr TextSetType SetOf(TowerWidget) {
  return TextSetType::TowerWidget;
}
// Treasure is a set whose name begins this one. A member of it named MissionTitle would spell
// "TreasureMissionTitle" and share its number with Title here.
enum class TreasureMission : std::uint32_t {
  Title = HashName("TreasureMissionTitle"),
  Desc = HashName("TreasureMissionDesc"),
  Button_Go = HashName("TreasureMissionButton_Go"),
};
constexpr TextSetType SetOf(TreasureMission) {
  return TextSetType::TreasureMission;
}
// The members fall into the groups Trove_, TreasurePhoto_ and Treasure_, with one Noti_ beside
// them. Treasure and TreasurePhoto are also names of sets, but the group words here only label
// keys that belong to TreasureTrove.
enum class TreasureTrove : std::uint32_t {
  // Trove follows itself in the string, "TreasureTroveTrove_Title".
  Trove_Title = HashName("TreasureTroveTrove_Title"),
  Trove_UnlockCondition_TowerLevel = HashName("TreasureTroveTrove_UnlockCondition_TowerLevel"),
  Trove_UnlockCondition_InteriorComplete = HashName("TreasureTroveTrove_UnlockCondition_InteriorComplete"),
  // Has a counterpart in Treasure_Pretitle. The groups match in that one word only: the photo has
  // QuoteTitle and several buttons, the treasure has a single button.
  TreasurePhoto_Pretitle = HashName("TreasureTroveTreasurePhoto_Pretitle"),
  TreasurePhoto_QuoteTitle = HashName("TreasureTroveTreasurePhoto_QuoteTitle"),
  TreasurePhoto_Button_Unlock = HashName("TreasureTroveTreasurePhoto_Button_Unlock"),
  TreasurePhoto_Button_PutPiece = HashName("TreasureTroveTreasurePhoto_Button_PutPiece"),
  TreasurePhoto_Button_BackToTrove = HashName("TreasureTroveTreasurePhoto_Button_BackToTrove"),
  TreasurePhoto_Button_ClaimTreasure = HashName("TreasureTroveTreasurePhoto_Button_ClaimTreasure"),
  TreasurePhoto_Tooltip_TreasureLocked = HashName("TreasureTroveTreasurePhoto_Tooltip_TreasureLocked"),
  Treasure_Pretitle = HashName("TreasureTroveTreasure_Pretitle"),
  Treasure_Button_Place = HashName("TreasureTroveTreasure_Button_Place"),
  Treasure_Bubble_Locked = HashName("TreasureTroveTreasure_Bubble_Locked"),
  Noti_TreasurePlaceComplete = HashName("TreasureTroveNoti_TreasurePlaceComplete"),
};
// The type decides, not the first word of the member: TreasurePhoto::… is not involved, and
// TreasureTrove::TreasurePhoto_Pretitle still answers TreasureTrove.
constexpr TextSetType SetOf(TreasureTrove) {
  return TextSetType::TreasureTrove;
}
// Speeches and answers are joined by their first number: Speech_1 goes with Answer_1, and so on up
// to 4. Nothing in the code ties them together except the names.
enum class WaitForUpdatesPopup : std::uint32_t {
  Title = HashName("WaitForUpdatesPopupTitle"),
  Speech_1 = HashName("WaitForUpdatesPopupSpeech_1"),
  Answer_1 = HashName("WaitForUpdatesPopupAnswer_1"),
  Speech_2 = HashName("WaitForUpdatesPopupSpeech_2"),
  Answer_2 = HashName("WaitForUpdatesPopupAnswer_2"),
  Speech_3 = HashName("WaitForUpdatesPopupSpeech_3"),
  Answer_3 = HashName("WaitForUpdatesPopupAnswer_3"),
  Speech_4 = HashName("WaitForUpdatesPopupSpeech_4"),
  // The fourth speech has two answers, so the number splits into 4_1 and 4_2 and no plain Answer_4
  // exists. A loop that pairs one answer with each speech ends at 3.
  Answer_4_1 = HashName("WaitForUpdatesPopupAnswer_4_1"),
  Answer_4_2 = HashName("WaitForUpdatesPopupAnswer_4_2"),
};
constexpr TextSetType SetOf(WaitForUpdatesPopup) {
  return TextSetType::WaitForUpdatesPopup;
}

// The number of X entries in ZINTRA_TEXT_SETS; None is not counted. It is written by hand, so it
// has to change together with the list. Expanding the list with an X that yields +1 gives the same
// 86.
inline constexpr int kTextSetCount = 86;
// The number of K entries in ZINTRA_TEXT_KEYS, which equals the members of all the key
// enumerations together: 7 for AchievementPopup, 20 for AlbumPopup, 2 for
// BoxCompleteThankYouMessage, and so on to 389. The aliases add nothing. A new key touches three
// places: the list, its enumeration and this number.
inline constexpr int kFixedKeyCount = 389;

}  // namespace zintra::loc
