<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>파일은 1채널 또는 2채널의 M4A, AAC, WAV 형식이어야 하며 최대 500MB, 4시간까지 가능합니다.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>오픈 소스 고지</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel은 이 기기에서 오디오를 변환합니다. 녹음을 어디에도 보내지 않으며 데이터를 수집하지 않습니다.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>지역 규정에 따라 Tavrel을 사용하기 전에 연령대를 공유했는지 확인해야 합니다.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>연령대 확인 중</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>기기에서 오디오를 MP3로</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>노이즈 감소</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>노이즈 감소와 음성 향상은 말소리에 맞춰져 있어 음악은 다르게 들릴 수 있습니다.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>음성 향상</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel이 백그라운드에 있는 동안 변환이 일시 정지되었습니다. 돌아오면 계속됩니다.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>다른 앱을 사용하는 동안에도 Tavrel이 계속 변환합니다.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>MP3로 변환 중</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>MP3 설정</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>변환이 취소되었습니다.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>MP3로 변환</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>이 MP3를 삭제할까요?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>모노 및 스테레오 오디오만 변환할 수 있습니다.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>이 녹음은 4시간보다 깁니다.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>이 파일에는 오디오가 없습니다.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>MP3를 기록할 수 없습니다.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>같은 이름의 파일이 이미 있습니다.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>지원하지 않는 파일 형식입니다. M4A, AAC 또는 WAV 파일을 선택하세요.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>오디오를 재생할 수 없습니다.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>이 파일의 오디오를 읽을 수 없습니다.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>이 파일은 500MB보다 큽니다.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel이 이 기기의 저장 공간을 사용할 수 없습니다.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>이 음질에서는 MP3가 원본보다 커질 수 있습니다.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>예상 크기</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>MP3를 복사했습니다.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>MP3를 열 수 있는 앱이 없습니다.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>다른 앱으로 열기…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>그 위치에 ‘%@’ 파일이 이미 있습니다. 이 사본으로 바꿀까요?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>사본 저장…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>사본을 저장할 수 없습니다.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>사본을 저장했습니다.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>사본 저장 중…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>폴더를 표시할 수 없습니다.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>피드백 보내기</translation>
    </message>
    <message id="feedback.emailBody">
        <source>


—
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</source>
        <translation>


—
앱: %1$@
버전: %2$@
시스템: %3$@
언어: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ 피드백</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>잘 되는 점과 안 되는 점을 알려 주세요.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>메일 앱이 없나요? 대신 이 주소로 보내 주세요:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>메시지는 저희에게만 전달됩니다. 원하는 경우에만 녹음을 첨부하세요.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>원본</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>노이즈감소</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>클릭제거</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>음성향상</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>상위 폴더</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>변환이 끝날 때까지 Tavrel을 열어 두세요.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>모두 보기</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>MP3 모두 보기</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>아직 MP3가 없습니다</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>변환한 파일이 여기에 표시됩니다.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>MP3를 삭제하려면 마우스 오른쪽 버튼으로 클릭하거나 옆의 휴지통을 클릭하세요.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>최근 MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>어디서나 재생</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>녹음을 고르면 몇 초 만에 깔끔한 MP3가 완성됩니다.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>녹음을 MP3로 바꾸세요</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>오디오 선택</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>공유한 파일은 이 기기에만 남습니다.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>다른 앱에서 오디오 가져오기</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>오디오 준비 중…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>녹음 앱과 파일 관리자에서 Tavrel로 오디오를 보낼 수 있습니다.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>녹음 찾기</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>오디오 파일이 있는 폴더나 앱을 엽니다.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>‘다음으로 열기’ 선택</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>파일을 마우스 오른쪽 버튼으로 클릭하고 ‘다음으로 열기’(KDE) 또는 ‘다른 앱으로 열기…’(GNOME ‘파일’)를 선택합니다.</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>‘Tavrel’ 또는 ‘Send to Tavrel’ 선택</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>‘Tavrel’은 파일을 바로 앱에서 엽니다. ‘Send to Tavrel’은 사본을 보관해 두고, 다음에 Tavrel을 열거나 Tavrel로 돌아올 때 Tavrel이 그 사본을 가져옵니다.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>다른 앱에서 가져오기</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>오디오를 삭제할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>선택은 사용자의 몫</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>어떤 파일을 변환, 보관, 공유, 삭제할지 직접 정합니다.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>문의</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>개인정보 보호에 관해 궁금한 점이 있나요? 문의해 주세요.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Tavrel의 오디오 모두 삭제</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Tavrel이 이 기기에 보관 중인 가져온 파일과 MP3가 모두 삭제됩니다.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Tavrel의 오디오를 모두 삭제할까요?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Tavrel의 오디오를 모두 삭제했습니다.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>개인정보 처리방침 전문</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>녹음은 이 기기에서만 처리되고 저장됩니다.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>이 버전에서는 연락처 정보를 사용할 수 없습니다.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>보관 기간</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>파일은 직접 삭제하거나 앱을 제거할 때까지 남아 있습니다.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>개인정보 보호 및 지원</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>원본 듣기</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>변환 설정</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>변환</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>재생 위치</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>모든 것이 기기에 남습니다.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>저용량</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>말소리에 알맞은 작은 파일.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>음악에 알맞은 선명하고 섬세한 소리.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>최고</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>MP3 최고 음질.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>폭넓은 호환성을 위한 고정 비트레이트.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>대부분의 녹음에 알맞은 균형.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>음질</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>MP3의 이름을 변경할 수 없습니다.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>확장자 .mp3는 유지됩니다.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>클릭 잡음 제거</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>이제 ‘%@’을(를) 켤 수 있습니다.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>클릭 잡음이 너무 많아 안전하게 제거할 수 없습니다.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>클릭 잡음 %lld개 발견</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>짧은 클릭음과 팝 잡음을 찾아 제거하기 전에 들어 보세요.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>다음 클릭 잡음</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>클릭 잡음이 없습니다.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>제거 전</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>재생 중: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>클릭 잡음 %1$lld · %2$@초</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>제거 결과를 한 번 들어 보면 클릭 잡음 제거를 켤 수 있습니다.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>제거 후</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>클릭 잡음 찾기</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>정지됨: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>클릭 잡음 제거</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>다른 파일 변환</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>원본 파일은 변경되지 않았습니다.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3가 준비되었습니다</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>확인됨</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Tavrel 평가하기</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>화면 스타일</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>일부 시스템 텍스트는 기기의 언어를 따릅니다.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Tavrel의 언어를 선택하세요.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>시스템 언어</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>미드나이트</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>따뜻한 포인트가 있는 어두운 테마.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>스튜디오</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>밝고 차분한 테마.</translation>
    </message>
</context>
</TS>
