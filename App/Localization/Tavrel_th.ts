<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>ไฟล์ต้องเป็น M4A, AAC หรือ WAV แบบหนึ่งหรือสองช่องสัญญาณ ขนาดไม่เกิน 500 MB และยาวไม่เกินสี่ชั่วโมง</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>ประกาศเกี่ยวกับโอเพนซอร์ส</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel แปลงเสียงของคุณบนอุปกรณ์นี้ ไม่ส่งไฟล์บันทึกเสียงไปที่ใดและไม่เก็บข้อมูลใดๆ</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>กฎระเบียบในภูมิภาคของคุณกำหนดให้เราต้องยืนยันว่าคุณได้แชร์ช่วงอายุแล้วก่อนใช้ Tavrel</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>กำลังตรวจสอบช่วงอายุของคุณ</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>แปลงเสียงเป็น MP3 บนอุปกรณ์ของคุณ</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>ลดเสียงรบกวน</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>การลดเสียงรบกวนและการปรับเสียงพูดให้ชัดออกแบบมาสำหรับคำพูด เพลงอาจฟังดูเปลี่ยนไป</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>ปรับเสียงพูดให้ชัด</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>การแปลงหยุดชั่วคราวระหว่างที่ Tavrel ทำงานอยู่เบื้องหลัง และจะทำต่อเมื่อคุณกลับมา</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel ยังคงแปลงต่อขณะที่คุณใช้แอปอื่น</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>กำลังแปลงเป็น MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>ตั้งค่า MP3 ของคุณ</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>ยกเลิกการแปลงแล้ว</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>แปลงเป็น MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>กำลังแปลง</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>ลบ MP3 นี้หรือไม่</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>แปลงได้เฉพาะเสียงแบบโมโนและสเตอริโอเท่านั้น</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>ไฟล์บันทึกเสียงนี้ยาวเกินสี่ชั่วโมง</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>ไฟล์นี้ไม่มีเสียง</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์ MP3 ได้</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>มีไฟล์ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>ไม่รองรับไฟล์ประเภทนี้ โปรดเลือกไฟล์ M4A, AAC หรือ WAV</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>เกิดข้อผิดพลาด โปรดลองอีกครั้ง</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>ไม่สามารถเล่นเสียงได้</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>ไม่สามารถอ่านเสียงในไฟล์นี้ได้</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>ไฟล์นี้มีขนาดใหญ่กว่า 500 MB</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel ไม่สามารถใช้พื้นที่จัดเก็บบนอุปกรณ์นี้ได้</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>ที่คุณภาพนี้ MP3 อาจมีขนาดใหญ่กว่าไฟล์ต้นฉบับ</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>ขนาดโดยประมาณ</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>คัดลอก MP3 แล้ว</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>คัดลอกไฟล์</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>ไม่มีแอปใดเปิด MP3 ได้</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>เปิดด้วย…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>มี “%@” อยู่ที่นั่นแล้ว แทนที่ด้วยสำเนานี้หรือไม่</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>บันทึกสำเนา…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>ไม่สามารถบันทึกสำเนาได้</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>บันทึกสำเนาแล้ว</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>กำลังบันทึกสำเนา…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>ไม่สามารถแสดงโฟลเดอร์ได้</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>คัดลอกที่อยู่</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>ส่งความคิดเห็น</translation>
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
แอป: %1$@
เวอร์ชัน: %2$@
ระบบ: %3$@
ภาษา: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>ความคิดเห็นเกี่ยวกับ %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>บอกเราว่าอะไรใช้ได้ดีและอะไรยังไม่ดี</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>ไม่มีแอปอีเมลใช่ไหม เขียนถึงเราที่ที่อยู่นี้แทน:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>ข้อความของคุณส่งถึงเราเท่านั้น แนบไฟล์บันทึกเสียงเฉพาะเมื่อคุณต้องการ</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>ลดเสียงรบกวน</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>ลบเสียงคลิก</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>เสียงพูด</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>โฟลเดอร์หลัก</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>เปิด Tavrel ไว้จนกว่าการแปลงจะเสร็จ</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>ดูทั้งหมด</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>ดู MP3 ทั้งหมด</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>ยังไม่มี MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>ไฟล์ที่แปลงแล้วจะแสดงที่นี่</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>คลิกขวาที่ MP3 หรือคลิกถังขยะข้างๆ เพื่อลบออก</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 ล่าสุด</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>เล่นได้ทุกที่</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>ต้นทาง</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>เลือกไฟล์บันทึกเสียง แล้วรับ MP3 ที่สะอาดในไม่กี่วินาที</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>เปลี่ยนไฟล์บันทึกเสียงเป็น MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>เลือกไฟล์เสียง</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>ไฟล์ที่แชร์จะอยู่บนอุปกรณ์นี้เท่านั้น</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>นำเสียงเข้าจากแอปอื่น</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>กำลังเตรียมเสียง…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>แอปบันทึกเสียงและตัวจัดการไฟล์สามารถส่งเสียงมาที่ Tavrel ได้</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>ค้นหาไฟล์บันทึกเสียง</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>เปิดโฟลเดอร์หรือแอปที่เก็บไฟล์เสียงไว้</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>เลือก “เปิดใช้ด้วย”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>คลิกขวาที่ไฟล์ แล้วเลือก “เปิดใช้ด้วย” (KDE) หรือ “Open With…” (GNOME “แฟ้ม”)</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>เลือก “Tavrel” หรือ “Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” จะเปิดไฟล์ในแอปทันที ส่วน “Send to Tavrel” จะเก็บสำเนาไว้ และ Tavrel จะนำเข้าสำเนานั้นในครั้งถัดไปที่คุณเปิดหรือสลับกลับมาที่ Tavrel</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>นำเข้าจากแอปอื่น</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>ไม่สามารถลบเสียงได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>คุณเป็นผู้เลือก</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>คุณเป็นผู้ตัดสินใจว่าจะแปลง เก็บ แชร์ หรือลบไฟล์ใด</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>ติดต่อ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>มีคำถามเรื่องความเป็นส่วนตัวใช่ไหม เขียนถึงเราได้</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>ลบไฟล์เสียงทั้งหมดใน Tavrel</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>การดำเนินการนี้จะลบไฟล์ที่นำเข้าและ MP3 ทั้งหมดที่ Tavrel เก็บไว้บนอุปกรณ์นี้</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>ลบไฟล์เสียงทั้งหมดใน Tavrel หรือไม่</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>ลบไฟล์เสียงทั้งหมดใน Tavrel แล้ว</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>ข้อตกลงการอนุญาตให้ใช้สิทธิ์</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>นโยบายความเป็นส่วนตัวฉบับเต็ม</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>ไฟล์บันทึกเสียงของคุณได้รับการประมวลผลและจัดเก็บบนอุปกรณ์นี้เท่านั้น</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>เวอร์ชันนี้ไม่มีข้อมูลติดต่อ</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>ความเป็นส่วนตัว</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>การเก็บรักษา</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>ไฟล์จะอยู่จนกว่าคุณจะลบหรือนำแอปออก</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>ความเป็นส่วนตัวและการสนับสนุน</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>ฟัง</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>ฟังต้นฉบับ</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>ตั้งค่าการแปลง</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>การแปลง</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>ตำแหน่งการเล่น</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>ความเร็วการเล่น</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>ทุกอย่างอยู่บนอุปกรณ์ของคุณ</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>กะทัดรัด</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>ไฟล์ขนาดเล็กสำหรับเสียงพูด</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>เสียงใสและละเอียดสำหรับเพลง</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>สูงสุด</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>คุณภาพ MP3 สูงที่สุด</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>บิตเรตคงที่เพื่อให้ใช้ได้กับอุปกรณ์มากที่สุด</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>มาตรฐาน</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>สมดุลที่ดีสำหรับไฟล์บันทึกเสียงส่วนใหญ่</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>คุณภาพ</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>ไม่สามารถเปลี่ยนชื่อ MP3 ได้</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>นามสกุล .mp3 จะยังคงอยู่</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>ซ่อมเสียงคลิก</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>เปิด “%@” ได้แล้ว</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>มีเสียงคลิกมากเกินกว่าจะซ่อมได้อย่างปลอดภัย</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>พบเสียงคลิก %lld จุด</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>ค้นหาเสียงคลิกและเสียงป๊อปสั้นๆ แล้วฟังก่อนซ่อม</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>เสียงคลิกถัดไป</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>ไม่พบเสียงคลิก</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>กำลังเล่น: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>เสียงคลิกที่ %1$lld ตำแหน่ง %2$@ วินาที</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>ฟังเสียงคลิกที่ซ่อมแล้วเพื่อเปิดการซ่อม</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>ซ่อมแล้ว</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>ค้นหาเสียงคลิก</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>หยุดแล้ว: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>การซ่อมเสียงคลิก</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>ปรับ</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>แปลงไฟล์อื่น</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>ไฟล์ต้นฉบับของคุณไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 ของคุณพร้อมแล้ว</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>ตรวจสอบแล้ว</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>ให้คะแนน Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>ข้อความระบบบางส่วนจะใช้ภาษาของอุปกรณ์</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>เลือกภาษาของ Tavrel</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>ภาษาของระบบ</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>ขั้นตอนที่ 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>เที่ยงคืน</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>โทนมืดพร้อมสีอบอุ่น</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>สตูดิโอ</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>สว่างและสงบ</translation>
    </message>
</context>
</TS>
