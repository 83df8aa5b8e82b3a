<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="az">
<context>
    <name>Velmo</name>
    <message>
        <source>Qeydiyyat...</source>
        <translation>Registration...</translation>
    </message>
    <message>
        <source>Yeni UIN Parolunuz:</source>
        <translation>Password for the new UIN:</translation>
    </message>
    <message>
        <source>Yenidÿn parolu yaz:</source>
        <translation>Repeat the password:</translation>
    </message>
    <message>
        <source>&amp;Qeydiyyat</source>
        <translation>&amp;Register</translation>
    </message>
    <message>
        <source>Parollari Yoxlayin!</source>
        <translation>Check the passwords!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Serverin cavabı gözlənilir...</source>
        <translation>Waiting for the server&apos;s answer...</translation>
    </message>
    <message>
        <source>Parolu Dayishmak</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>Bu prosesi yerinÿ yetirmÿk ö÷öí siz online rejimdÿ olmalûñûíûç.</source>
        <translation>You must be online to do this.</translation>
    </message>
    <message>
        <source>Parol:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Yeni parol:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Yenidÿn yeni parol:</source>
        <translation>Repeat the new password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Parollar Uygunlashmir!</source>
        <translation>The passwords do not match!</translation>
    </message>
    <message>
        <source>UIN Sil...</source>
        <translation>Delete UIN...</translation>
    </message>
    <message>
        <source>&amp;Davam Et</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Offline statusda bu emeliyyat alinmir.</source>
        <translation>This cannot be done while offline.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ad (Lÿãÿá):</source>
        <translation>Name (nick):</translation>
    </message>
    <message>
        <source>  Xöñóñèééÿòëÿğ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Gşíäÿğ </source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Ñÿí ßëàâÿ Åäèëäèí</source>
        <translation>You were added</translation>
    </message>
    <message>
        <source>Autorizasiya istÿ</source>
        <translation>Ask for authorization</translation>
    </message>
    <message>
        <source> Autorizasiya istÿ </source>
        <translation>Authorization request</translation>
    </message>
    <message>
        <source>Please authorize my request and add me to <byte value="xd"/>
your contact list.</source>
        <translation>Please authorize my request and add me to <byte value="xd"/>
your contact list.</translation>
    </message>
    <message>
        <source>&amp;ßëàâÿ Åò</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;×ûõûø</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>%1: away-message</source>
        <translation>%1: away message</translation>
    </message>
    <message>
        <source>%1: adv-away-message</source>
        <translation>%1: status message</translation>
    </message>
    <message>
        <source>&amp;Baüëà</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Server elaqeni kesdi</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>Bu UIN ile bashqa yerden qoshuldular</source>
        <translation>Someone signed on with this UIN elsewhere</translation>
    </message>
    <message>
        <source>olcusu %1 bayt, qeydlere bolunmur</source>
        <translation>its size, %1 bytes, is not a whole number of records</translation>
    </message>
    <message>
        <source>qeyd %1, %2</source>
        <translation>record %1, %2</translation>
    </message>
    <message>
        <source>Saglam elaqeler saxlanildi: %1.</source>
        <translation>Contacts kept intact: %1.</translation>
    </message>
    <message>
        <source>Sohbet: %1 (%2)</source>
        <translation>Chat: %1 (%2)</translation>
    </message>
    <message>
        <source>Sohbet: %1</source>
        <translation>Chat: %1</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>&amp;Gşndÿr</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Baüla</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1). Kenara qoyuldu: %2. %3</source>
        <translation>The file is damaged (%1). It was moved aside: %2. %3</translation>
    </message>
    <message>
        <source>Fayl zedelenib (%1) ve kenara qoyula bilmedi: %2. %3</source>
        <translation>The file is damaged (%1) and could not be moved aside: %2. %3</translation>
    </message>
    <message>
        <source>Liste elave olundunuz...</source>
        <translation>You were added...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze...</source>
        <translation>Authorization granted...</translation>
    </message>
    <message>
        <source>Ac</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Length of incoming packet exceeds maximum supported by protocol</source>
        <translation>Length of incoming packet exceeds maximum supported by protocol</translation>
    </message>
    <message>
        <source>Could not initialize connection through HTTP proxy, please retry</source>
        <translation>Could not initialize connection through HTTP proxy, please retry</translation>
    </message>
    <message>
        <source>Received malformed packet</source>
        <translation>Received malformed packet</translation>
    </message>
    <message>
        <source>Could not add user for sending/receiving files</source>
        <translation>Could not add user for sending/receiving files</translation>
    </message>
    <message>
        <source>Received malformed login packet</source>
        <translation>Received malformed login packet</translation>
    </message>
    <message>
        <source>Bad password</source>
        <translation>Bad password</translation>
    </message>
    <message>
        <source>Too often logins</source>
        <translation>Too often logins</translation>
    </message>
    <message>
        <source>Cannot establish direct connection because remote client uses unknown proxy type</source>
        <translation>Cannot establish direct connection because remote client uses unknown proxy type</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>Could not send data</source>
        <translation>Could not send data</translation>
    </message>
    <message>
        <source>Could not resolve host</source>
        <translation>Could not resolve host</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Could not connect</translation>
    </message>
    <message>
        <source>Could not receive data</source>
        <translation>Could not receive data</translation>
    </message>
    <message>
        <source>Could not create stream socket</source>
        <translation>Could not create stream socket</translation>
    </message>
    <message>
        <source>SOCKS4 server cannot connect to remote server</source>
        <translation>SOCKS4 server cannot connect to remote server</translation>
    </message>
    <message>
        <source>Auth methods are not supported by SOCKS5 server</source>
        <translation>Auth methods are not supported by SOCKS5 server</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot authenticate</source>
        <translation>SOCKS5 server cannot authenticate</translation>
    </message>
    <message>
        <source>SOCKS5 server cannot connect to remote server</source>
        <translation>SOCKS5 server cannot connect to remote server</translation>
    </message>
    <message>
        <source>Http proxy returned invalid status: </source>
        <translation>Http proxy returned invalid status: </translation>
    </message>
    <message>
        <source>Http proxy buffer overflow</source>
        <translation>Http proxy buffer overflow</translation>
    </message>
    <message>
        <source>Could not accept incoming client</source>
        <translation>Could not accept incoming client</translation>
    </message>
    <message>
        <source>Could not bind server</source>
        <translation>Could not bind server</translation>
    </message>
    <message>
        <source>Could not listen incoming connections</source>
        <translation>Could not listen incoming connections</translation>
    </message>
    <message>
        <source>Could not open database files</source>
        <translation>Could not open database files</translation>
    </message>
    <message>
        <source>Dat version not supported</source>
        <translation>Dat version not supported</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Connection closed by the server</translation>
    </message>
    <message>
        <source>Connection reset</source>
        <translation>Connection reset</translation>
    </message>
    <message>
        <source>&amp;Xususiyyetler...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>&amp;Yeniden Cehd Et</source>
        <translation>&amp;Try again</translation>
    </message>
    <message>
        <source>Bagla</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diskde yer yoxdur</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>Disk yalniz oxunur, yazmaq olmur</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Bu fayla yazmaga icaze yoxdur</source>
        <translation>No permission to write this file</translation>
    </message>
    <message>
        <source>Bu fayl deyil, qovluqdur</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Yolda qovluq yerine fayl var</source>
        <translation>A file stands where the path needs a folder</translation>
    </message>
    <message>
        <source>Faylin adi cox uzundur</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Fayl ve ya qovluq yoxdur</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Arxiv: %1 (%2)</source>
        <translation>History: %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Axtar:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>SMS mobil telefonun bazasina gonderidi<byte value="xd"/>
Qaynaq: %1<byte value="xd"/>
Shebeke: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</source>
        <translation>The SMS was passed to the mobile network<byte value="xd"/>
Source: %1<byte value="xd"/>
Network: %2<byte value="xd"/>
ID: %3<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ve yaxin zamanda catdirilacaq!</source>
        <translation>and will be delivered soon!</translation>
    </message>
    <message>
        <source>ve catdirilmadi!</source>
        <translation>and was not delivered!</translation>
    </message>
    <message>
        <source>SMS catdirilmadi. Sebeb: Sehv nomer ola biler...</source>
        <translation>The SMS was not delivered. The number may be wrong...</translation>
    </message>
    <message>
        <source>Tebrik Edirik! Yeni UIN : <byte value="xd"/>
%1</source>
        <translation>Congratulations! Your new UIN: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Server size yeni UIN vere bilmir, sebeb: siz tez-tez qeydiyyat olursunuz...</source>
        <translation>The server cannot give you a new UIN: you register too often...</translation>
    </message>
    <message>
        <source>Sizin UIN: %1 silindi!</source>
        <translation>Your UIN %1 was deleted!</translation>
    </message>
    <message>
        <source>Server UIN sile bilmir, sebeb: siz duz parol yazmamisiniz...</source>
        <translation>The server cannot delete the UIN: the password is wrong...</translation>
    </message>
    <message>
        <source>Parolunuz Dayishildi!</source>
        <translation>Your password was changed!</translation>
    </message>
    <message>
        <source>Server parolu deyishe bilmir...</source>
        <translation>The server cannot change the password...</translation>
    </message>
    <message>
        <source>%1: Liste elave olundunuz...</source>
        <translation>%1: you were added...</translation>
    </message>
    <message>
        <source>Siz liste elave olundunuz %1.</source>
        <translation>%1 added you to their list.</translation>
    </message>
    <message>
        <source>%1: Autorizasiyaya icaze...</source>
        <translation>%1: authorization granted...</translation>
    </message>
    <message>
        <source>Autorizasiyaya icaze verildi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>%1 granted you authorization.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Siz autorizasiya aldiniz %1.</source>
        <translation>%1 authorized you.</translation>
    </message>
    <message>
        <source>Autorizasiya alindi %1.<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Authorization from %1 received.<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Autosizasiya xususiyyyatlari...</source>
        <translation>Authorization settings...</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldildi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Authorization is now required!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Autorizasiyaya duzeldilmedi!<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
Authorization is no longer required!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>User Haqda</source>
        <translation>User info</translation>
    </message>
    <message>
        <source>Liste Elave Et</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>&amp;Rÿdd Et</source>
        <translation>&amp;Deny</translation>
    </message>
    <message>
        <source>&amp;Ãÿáóë Åò</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>%1) Elave Et</source>
        <translation>%1) Add</translation>
    </message>
    <message>
        <source>Imtinanin Sebebi</source>
        <translation>Reason for denial</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Velmo - %1 </source>
        <translation>Velmo - %1 </translation>
    </message>
    <message>
        <source>ICQ - %1 </source>
        <translation>ICQ - %1 </translation>
    </message>
    <message>
        <source>%1 (%2) elaqe listinden silinsin?</source>
        <translation>Remove %1 (%2) from the contact list?</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>&amp;Mesaj Yaz</source>
        <translation>Send &amp;message</translation>
    </message>
    <message>
        <source>&amp;Web Sahifa Addresi (URL)</source>
        <translation>&amp;Web page address (URL)</translation>
    </message>
    <message>
        <source>&amp;Away-Mesajlari Oxu</source>
        <translation>Read &amp;away message</translation>
    </message>
    <message>
        <source>&amp;Istifadeci Haqda</source>
        <translation>User &amp;info</translation>
    </message>
    <message>
        <source>&amp;Arxiv</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Adini Dayishdir</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <source>&amp;Sil</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;SMS Gonder...</source>
        <translation>Send &amp;SMS...</translation>
    </message>
    <message>
        <source>&amp;Axtar/Tap...</source>
        <translation>&amp;Find contacts...</translation>
    </message>
    <message>
        <source>UIN ilə əlavə et...</source>
        <translation>Add by UIN...</translation>
    </message>
    <message>
        <source>&amp;Manim Profilim...</source>
        <translation>&amp;My details...</translation>
    </message>
    <message>
        <source>Sistem</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Duzelt</source>
        <translation>&amp;Require authorization</translation>
    </message>
    <message>
        <source>&amp;Autorizasiyami Lagv Et</source>
        <translation>&amp;Do not require authorization</translation>
    </message>
    <message>
        <source>&amp;Parolu Dayishdir...</source>
        <translation>Change &amp;password...</translation>
    </message>
    <message>
        <source>&amp;Yeni UIN Qeydiyatdan Kecir...</source>
        <translation>&amp;Register a new UIN...</translation>
    </message>
    <message>
        <source>&amp;UIN Lagv Et...</source>
        <translation>&amp;Delete UIN...</translation>
    </message>
    <message>
        <source>&amp;Elaqe Listini Serverden Yukle</source>
        <translation>&amp;Load contact list from server</translation>
    </message>
    <message>
        <source>&amp;Paket Dump...</source>
        <translation>&amp;Packet dump...</translation>
    </message>
    <message>
        <source>&amp;Komek</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Velmo Website</source>
        <translation>&amp;Velmo website</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>&amp;Haqqinda...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Velmo - ICQ mesajlashma proqrami</source>
        <translation>Velmo - an ICQ messenger</translation>
    </message>
    <message>
        <source>&amp;Cixis</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Gizlet/&amp;Goster</source>
        <translation>Hide/&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Menyu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>%1 oxunmamish mesaj</source>
        <translation>%1 unread message(s)</translation>
    </message>
    <message>
        <source>Siyahıda olmayanlardan %1 mesaj (yalnız arxivdə)</source>
        <translation>%1 message(s) from people not on the list (kept in the history only)</translation>
    </message>
    <message>
        <source>Qoshulur...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>ICQ - Qoshulur... </source>
        <translation>ICQ - Connecting... </translation>
    </message>
    <message>
        <source>Zahmat Olmasa Oz UIN ve Parolunuzu Xususiyyetler bolmesinde Qeyd Edesiz!</source>
        <translation>Please enter your UIN and password in the settings!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi!</source>
        <translation>Could not connect!</translation>
    </message>
    <message>
        <source>Qoshulma Alinmadi</source>
        <translation>Could not connect</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Yeniden qoshulma: %1</source>
        <translation>Reconnecting at %1</translation>
    </message>
    <message>
        <source>İcazə gözlənilir</source>
        <translation>Awaiting authorization</translation>
    </message>
    <message>
        <source>Xususiyyetler</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ßëàãÿ Listi </source>
        <translation>Contact list</translation>
    </message>
    <message>
        <source>Pÿncÿrÿ</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Øÿbÿkÿ</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Auto Away</source>
        <translation>Auto away</translation>
    </message>
    <message>
        <source>Status Mesajlar</source>
        <translation>Status messages</translation>
    </message>
    <message>
        <source>Elaqÿ listindÿn alt giriø se÷in</source>
        <translation>Choose a sub-page from the list on the left</translation>
    </message>
    <message>
        <source>Hÿmiøÿ gşğñÿí</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Baøëûã:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>ßñàñ ñÿùèôÿíè áàüëàäûãäà îíó ıizlÿt</source>
        <translation>Hide the main window when it is closed</translation>
    </message>
    <message>
        <source> Shaffafliq (Ancaq Windows 2000/XP) </source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source> Gelen Mesajlar </source>
        <translation>Incoming messages</translation>
    </message>
    <message>
        <source>Tray-de gozlesin (pencere acilmasin)</source>
        <translation>Wait in the tray (do not open a window)</translation>
    </message>
    <message>
        <source>Her elaqe ucun bir sohbet penceresi</source>
        <translation>One conversation window per contact</translation>
    </message>
    <message>
        <source>Ən çox açıq mesaj pəncərəsi:</source>
        <translation>Most open message windows:</translation>
    </message>
    <message>
        <source>Mesajları yalnız əlaqə siyahısındakılardan qəbul et</source>
        <translation>Accept messages only from the contact list</translation>
    </message>
    <message>
        <source>Sistemle birge basla</source>
        <translation>Start with the desktop</translation>
    </message>
    <message>
        <source>Status seçəndə mesajını soruş</source>
        <translation>Ask for the message when choosing a status</translation>
    </message>
    <message>
        <source>Sistemle birge baslama deyisdirilmedi:
%1</source>
        <translation>Starting with the desktop could not be changed:
%1</translation>
    </message>
    <message>
        <source>ßlaqÿ listini øÿffaf et</source>
        <translation>Make the contact list transparent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>SOCKS4</source>
        <translation>SOCKS4</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>Proxy olmasin</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>(adi 1080)</source>
        <translation>(usually 1080)</translation>
    </message>
    <message>
        <source>Proxy autorizasiya istÿéÿí</source>
        <translation>The proxy needs a user name</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>proxy ilÿ hostname&apos;ëÿğè ùÿëë et</source>
        <translation>Let the proxy resolve host names</translation>
    </message>
    <message>
        <source>Kod sehifesi:</source>
        <translation>Code page:</translation>
    </message>
    <message>
        <source>Birbaşa bağlantıları qəbul et</source>
        <translation>Accept direct connections</translation>
    </message>
    <message>
        <source>(0: istənilən)</source>
        <translation>(0: any)</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Şifrə sistemin açar dəstəsində saxlanılır</source>
        <translation>The password is kept in the desktop&apos;s keyring</translation>
    </message>
    <message>
        <source>Şifrə faylda saxlanılır</source>
        <translation>The password is kept in a file</translation>
    </message>
    <message>
        <source>Adi</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Baülantûíû saxla</source>
        <translation>Keep the connection alive</translation>
    </message>
    <message>
        <source>Yeni UIN almaq (web sehife)</source>
        <translation>Get a new UIN (web page)</translation>
    </message>
    <message>
        <source>Parolu unutmusunuz?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>Siz etdiyiniz dÿéèøèêëèêÿğèí yerninÿ yetirilmÿsi ö÷öí ICQ severÿ éåíèäÿí ãîøóëìàëûñûíûç.</source>
        <translation>Sign on to the ICQ server again for your changes to take effect.</translation>
    </message>
    <message>
        <source>Screensaver iøÿ döøÿí kimi Away statusunu al</source>
        <translation>Go away when the screen saver starts</translation>
    </message>
    <message>
        <source>WorkStation baüëû olduqda Away statusunu al</source>
        <translation>Go away when the screen is locked</translation>
    </message>
    <message>
        <source>Away statusunu al</source>
        <translation>Go away after</translation>
    </message>
    <message>
        <source>N/A statusunu al</source>
        <translation>Go N/A after</translation>
    </message>
    <message>
        <source>dÿãèãÿ aktiv olmadûqda</source>
        <translation>minutes idle</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>DND</translation>
    </message>
    <message>
        <source>Free for chat</source>
        <translation>Free for chat</translation>
    </message>
    <message>
        <source>Use this message:</source>
        <translation>Use this message:</translation>
    </message>
    <message>
        <source>%time% : hal hazûğêè vaxt, %date% : hal hazûğêè tarix</source>
        <translation>%time%: the current time, %date%: today&apos;s date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Baüla</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tÿtbiq Et</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>PktDumpForm</source>
        <translation>Packet dump</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
    <message>
        <source>SNAC</source>
        <translation>SNAC</translation>
    </message>
    <message>
        <source>CMD</source>
        <translation>CMD</translation>
    </message>
    <message>
        <source>Malformed frames: %1</source>
        <translation>Malformed frames: %1</translation>
    </message>
    <message>
        <source>bayt %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>%1 sahesi</source>
        <translation>the %1 field</translation>
    </message>
    <message>
        <source>Mesaj: %1 (%2)</source>
        <translation>Message: %1 (%2)</translation>
    </message>
    <message>
        <source>Mesaj: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Qÿbul Olundu: %1</source>
        <translation>Received: %1</translation>
    </message>
    <message>
        <source>&amp;Cavabla</source>
        <translation>&amp;Reply</translation>
    </message>
    <message>
        <source>Gözləyən mesaj: %1</source>
        <translation>Messages waiting: %1</translation>
    </message>
    <message>
        <source>&amp;Növbəti</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Server cavab vermədi. Yenidən cəhd edin.</source>
        <translation>The server did not answer. Try again.</translation>
    </message>
    <message>
        <source>Mesaj</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1 (%2) Yaz</source>
        <translation>Write to %1 (%2)</translation>
    </message>
    <message>
        <source>Hÿrf(lÿr): %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>Ilkin xususiyyetler ishlenir.</source>
        <translation>The default settings are used.</translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation>SMS...</translation>
    </message>
    <message>
        <source>Telefon N:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>%1 character(s)</source>
        <translation>%1 character(s)</translation>
    </message>
    <message>
        <source>&amp;Gşíäÿğ</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>You cannot perform this action when you are offline.</source>
        <translation>You cannot do this while offline.</translation>
    </message>
    <message>
        <source>SMS Gşndÿrÿn:</source>
        <translation>SMS from:</translation>
    </message>
    <message>
        <source>Qaynaq: %1<byte value="xd"/>
<byte value="xd"/>
Text: %2</source>
        <translation>Source: %1<byte value="xd"/>
<byte value="xd"/>
Text: %2</translation>
    </message>
    <message>
        <source>%1: status mesajı</source>
        <translation>%1: status message</translation>
    </message>
    <message>
        <source>Bu statusda gələn mesajlara cavab:</source>
        <translation>The answer to messages in this status:</translation>
    </message>
    <message>
        <source>Bir daha soruşma</source>
        <translation>Do not ask again</translation>
    </message>
    <message>
        <source>Ləğv et</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>URL Gonder</source>
        <translation>Send URL</translation>
    </message>
    <message>
        <source>URL Yaz:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Tÿsviri:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>URL: %1 (%2)</source>
        <translation>URL: %1 (%2)</translation>
    </message>
    <message>
        <source>URL: %1</source>
        <translation>URL: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>&amp;URL A÷</source>
        <translation>&amp;Open URL</translation>
    </message>
    <message>
        <source>Istifadeci Haqda</source>
        <translation>User info</translation>
    </message>
    <message>
        <source>%1 Istifadeci Haqda</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>   ICQ   </source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>   Info  </source>
        <translation>Info</translation>
    </message>
    <message>
        <source>   Address   </source>
        <translation>Address</translation>
    </message>
    <message>
        <source>   Ish   </source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Maraq</source>
        <translation>Interests</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Xarici IP:</source>
        <translation>External IP:</translation>
    </message>
    <message>
        <source>Daxili IP:</source>
        <translation>Internal IP:</translation>
    </message>
    <message>
        <source>ICQ Versiya:</source>
        <translation>ICQ version:</translation>
    </message>
    <message>
        <source>Miranda IM Versiya:</source>
        <translation>Miranda IM version:</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online since:</translation>
    </message>
    <message>
        <source>Ping:</source>
        <translation>Ping:</translation>
    </message>
    <message>
        <source>Boødur:</source>
        <translation>Idle:</translation>
    </message>
    <message>
        <source>ICQ Website vasitÿsilÿ øÿxsi infomu dÿyiømÿk</source>
        <translation>Change my details on the ICQ website</translation>
    </message>
    <message>
        <source>Nick:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Ad:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Soyad:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Yash:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Cins:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Doghum tarixi:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Mobil:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>Web sahifa:</source>
        <translation>Web page:</translation>
    </message>
    <message>
        <source>Dil 1:</source>
        <translation>Language 1:</translation>
    </message>
    <message>
        <source>Dil 2:</source>
        <translation>Language 2:</translation>
    </message>
    <message>
        <source>Dil 3:</source>
        <translation>Language 3:</translation>
    </message>
    <message>
        <source>Kuce:</source>
        <translation>Street:</translation>
    </message>
    <message>
        <source>Sheher:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Rayon/Shtat:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Olke:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Poct indeksi:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Saat qurshagi:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Vaxt:</source>
        <translation>Local time:</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Faks:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Unvan:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Shirket:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Shobe:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Vezife:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Pesha:</source>
        <translation>Occupation:</translation>
    </message>
    <message>
        <source> Pastlar </source>
        <translation>Background</translation>
    </message>
    <message>
        <source> Maraq </source>
        <translation>Interests</translation>
    </message>
    <message>
        <source> Haqqinda </source>
        <translation>About</translation>
    </message>
    <message>
        <source> Meyl </source>
        <translation>Affiliations</translation>
    </message>
    <message>
        <source>&amp;Indi Yenilÿ</source>
        <translation>&amp;Update now</translation>
    </message>
    <message>
        <source>Yenilÿnir</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Server cavab vermədi</source>
        <translation>The server did not answer</translation>
    </message>
    <message>
        <source>&lt;error&gt;</source>
        <translation>&lt;error&gt;</translation>
    </message>
    <message>
        <source>&lt;not supported&gt;</source>
        <translation>&lt;not supported&gt;</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Sistem Mesaj...</source>
        <translation>System message...</translation>
    </message>
    <message>
        <source>Axtar/Tap...</source>
        <translation>Find contacts...</translation>
    </message>
    <message>
        <source>ICQ nşìğÿ èëÿ àõòàğûø</source>
        <translation>Search by ICQ number</translation>
    </message>
    <message>
        <source>Email ilÿ àõòàğûø</source>
        <translation>Search by email</translation>
    </message>
    <message>
        <source>Ad ilÿ àõòàğûø</source>
        <translation>Search by name</translation>
    </message>
    <message>
        <source>Tÿñàäöôè axtarûø</source>
        <translation>Random search</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Grup:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source> Tapilanlar </source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Baøãà &gt;&gt;</source>
        <translation>Advanced &gt;&gt;</translation>
    </message>
    <message>
        <source>Axtar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Axtarûr...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Axtarish Tamamlandi.</source>
        <translation>Search complete.</translation>
    </message>
    <message>
        <source>Tapilmadi.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Axtarishda Sehv Var!</source>
        <translation>The search failed!</translation>
    </message>
    <message>
        <source>&amp;Liste Elave Et</source>
        <translation>&amp;Add to list</translation>
    </message>
    <message>
        <source>Liste Elave Et (%1)</source>
        <translation>Add to list (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ancaq Onlineäÿ olan istifàäÿ÷èëÿğè tap</source>
        <translation>Find only users who are online</translation>
    </message>
    <message>
        <source>Axtar!</source>
        <translation>Search!</translation>
    </message>
    <message>
        <source>Qadûí</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Kiøi</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Sahe:</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>Teshkilat:</source>
        <translation>Organisation:</translation>
    </message>
    <message>
        <source>Kecmish:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Acar sozler:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Arxiv Boshdur!</source>
        <translation>The history is empty!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bu unvan acila bilmez: %1</source>
        <translation>This address cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1: cannot create the directory</source>
        <translation>%1: cannot create the folder</translation>
    </message>
    <message>
        <source>UIN 0 cannot be stored</source>
        <translation>UIN 0 cannot be stored</translation>
    </message>
    <message>
        <source>Not a UIN: &quot;%1&quot;</source>
        <translation>Not a UIN: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&lt;not specified&gt;</source>
        <translation>&lt;not specified&gt;</translation>
    </message>
    <message>
        <source>&lt;not published&gt;</source>
        <translation>&lt;not published&gt;</translation>
    </message>
    <message>
        <source>serverdəki siyahıda yoxdur</source>
        <translation>not on the server&apos;s list</translation>
    </message>
    <message>
        <source>artıq siyahıdadır</source>
        <translation>already on the list</translation>
    </message>
    <message>
        <source>server qəbul etmədi</source>
        <translation>the server refused it</translation>
    </message>
    <message>
        <source>siyahı doludur</source>
        <translation>the list is full</translation>
    </message>
    <message>
        <source>bu siyahıya ICQ əlaqəsi əlavə olunmur</source>
        <translation>an ICQ contact cannot go on this list</translation>
    </message>
    <message>
        <source>icazə tələb olunur</source>
        <translation>authorization is required</translation>
    </message>
    <message>
        <source>server kodu %1</source>
        <translation>server code %1</translation>
    </message>
    <message>
        <source>Serverdəki siyahı dəyişmədi (%1): %2</source>
        <translation>The list on the server was not changed (%1): %2</translation>
    </message>
    <message>
        <source>Online/Qoshul</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>DND (Narahat Etma)</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>N/A (Uzanan Away)</source>
        <translation>N/A (extended away)</translation>
    </message>
    <message>
        <source>Privacy (Gorsenmirem)</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Occupied (Vacib Msgs)</source>
        <translation>Occupied (urgent messages)</translation>
    </message>
    <message>
        <source>Chat Isteyirem</source>
        <translation>Free for chat</translation>
    </message>
    <message>
        <source>Fayl xetasi: %1</source>
        <translation>File error: %1</translation>
    </message>
    <message>
        <source>Əlavə et</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>Not a readable icon file</source>
        <translation>Not a readable icon file</translation>
    </message>
    <message>
        <source>Icon #%1 is missing</source>
        <translation>Icon #%1 is missing</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>FFC</source>
        <translation>Free for chat</translation>
    </message>
    <message>
        <source>Azərbaycanca</source>
        <translation>Azərbaycanca</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>GTM %1%2:%3</source>
        <translation>GMT %1%2:%3</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Soyad</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>UIN</source>
        <translation>UIN</translation>
    </message>
    <message>
        <source>Cins/Yaø</source>
        <translation>Gender/Age</translation>
    </message>
    <message>
        <source>Avtorizasiya</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>60 and above</source>
        <translation>60 and above</translation>
    </message>
    <message>
        <source>Iconlar yuklenmedi. Proqram ishlemeyecek!</source>
        <translation>The icons could not be loaded. The program cannot run!</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greece</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgium</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spain</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Korea (Republic of)</source>
        <translation>Korea (Republic of)</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antigua</source>
        <translation>Antigua</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>British Virgin Islands</source>
        <translation>British Virgin Islands</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman Islands</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominican Republic</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Nevis</source>
        <translation>Nevis</translation>
    </message>
    <message>
        <source>St. Kitts</source>
        <translation>St. Kitts</translation>
    </message>
    <message>
        <source>St. Vincent and the Grenadines</source>
        <translation>St. Vincent and the Grenadines</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad and Tobago</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks and Caicos Islands</translation>
    </message>
    <message>
        <source>Barbuda</source>
        <translation>Barbuda</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>United States Virgin Islands</source>
        <translation>United States Virgin Islands</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Morocco</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Senegal Republic</source>
        <translation>Senegal Republic</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>Ivory Coast</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Central African Republic</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>Cape Verde Islands</source>
        <translation>Cape Verde Islands</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome and Principe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Equatorial Guinea</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Dem. Rep. of the Congo</source>
        <translation>Dem. Rep. of the Congo</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Diego Garcia</source>
        <translation>Diego Garcia</translation>
    </message>
    <message>
        <source>Ascension Island</source>
        <translation>Ascension Island</translation>
    </message>
    <message>
        <source>Seychelle Islands</source>
        <translation>Seychelle Islands</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Reunion Island</source>
        <translation>Reunion Island</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Mayotte Island</source>
        <translation>Mayotte Island</translation>
    </message>
    <message>
        <source>St. Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Faeroe Islands</source>
        <translation>Faeroe Islands</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatican City</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yugoslavia</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia and Herzegovina</translation>
    </message>
    <message>
        <source>F.Y.R.O.M. (Former Yugoslav Republic of Macedonia)</source>
        <translation>F.Y.R.O.M. (Former Yugoslav Republic of Macedonia)</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland Islands</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>St. Pierre and Miquelon</source>
        <translation>St. Pierre and Miquelon</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>French Guiana</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Netherlands Antilles</translation>
    </message>
    <message>
        <source>Saipan Island</source>
        <translation>Saipan Island</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmas Island</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Islands</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Fiji Islands</source>
        <translation>Fiji Islands</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis and Futuna Islands</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Islands</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>American Samoa</translation>
    </message>
    <message>
        <source>Western Samoa</source>
        <translation>Western Samoa</translation>
    </message>
    <message>
        <source>Kiribati Republic</source>
        <translation>Kiribati Republic</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>French Polynesia</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation>Micronesia, Federated States of</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshall Islands</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kyrgyz Republic</source>
        <translation>Kyrgyz Republic</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>International Freephone Service</source>
        <translation>International Freephone Service</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation>Korea (North)</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodia</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>INMARSAT</source>
        <translation>INMARSAT</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-East)</source>
        <translation>INMARSAT (Atlantic-East)</translation>
    </message>
    <message>
        <source>INMARSAT (Pacific)</source>
        <translation>INMARSAT (Pacific)</translation>
    </message>
    <message>
        <source>INMARSAT (Indian)</source>
        <translation>INMARSAT (Indian)</translation>
    </message>
    <message>
        <source>INMARSAT (Atlantic-West)</source>
        <translation>INMARSAT (Atlantic-West)</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Taiwan, Republic of China</source>
        <translation>Taiwan, Republic of China</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lebanon</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi Arabia</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Slovak Republic</source>
        <translation>Slovak Republic</translation>
    </message>
    <message>
        <source>Guantanamo Bay</source>
        <translation>Guantanamo Bay</translation>
    </message>
    <message>
        <source>French Antilles</source>
        <translation>French Antilles</translation>
    </message>
    <message>
        <source>Cocos-Keeling Islands</source>
        <translation>Cocos-Keeling Islands</translation>
    </message>
    <message>
        <source>Rota Island</source>
        <translation>Rota Island</translation>
    </message>
    <message>
        <source>Tinian Island</source>
        <translation>Tinian Island</translation>
    </message>
    <message>
        <source>Australian Antarctic Territory</source>
        <translation>Australian Antarctic Territory</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Island</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Bhojpuri</source>
        <translation>Bhojpuri</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>Cantonese</source>
        <translation>Cantonese</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Farci</source>
        <translation>Farci</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaelic</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Serbo-Croatian</source>
        <translation>Serbo-Croatian</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalog</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenian</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolian</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Taiwanese</source>
        <translation>Taiwanese</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijani</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdish</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Belorussian</source>
        <translation>Belorussian</translation>
    </message>
    <message>
        <source>Academic</source>
        <translation>Academic</translation>
    </message>
    <message>
        <source>Administrative</source>
        <translation>Administrative</translation>
    </message>
    <message>
        <source>Art/Entertainment</source>
        <translation>Art/Entertainment</translation>
    </message>
    <message>
        <source>College Student</source>
        <translation>College Student</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Community &amp; Social</source>
        <translation>Community &amp; Social</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Financial Services</source>
        <translation>Financial Services</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>High School Student</source>
        <translation>High School Student</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>ICQ - Providing Help</source>
        <translation>ICQ - Providing Help</translation>
    </message>
    <message>
        <source>Law</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>Managerial</source>
        <translation>Managerial</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Manufacturing</translation>
    </message>
    <message>
        <source>Medical/Health</source>
        <translation>Medical/Health</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Cars</translation>
    </message>
    <message>
        <source>Celebrity Fans</source>
        <translation>Celebrity Fans</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Culture &amp; Literature</source>
        <translation>Culture &amp; Literature</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Hobbies</source>
        <translation>Hobbies</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lifestyle</translation>
    </message>
    <message>
        <source>Movies/TV</source>
        <translation>Movies/TV</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Outdoor Activities</source>
        <translation>Outdoor Activities</translation>
    </message>
    <message>
        <source>Parenting</source>
        <translation>Parenting</translation>
    </message>
    <message>
        <source>Pets/Animals</source>
        <translation>Pets/Animals</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Science/Technology</source>
        <translation>Science/Technology</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Web Design</source>
        <translation>Web Design</translation>
    </message>
    <message>
        <source>Nature and Environment</source>
        <translation>Nature and Environment</translation>
    </message>
    <message>
        <source>News &amp; Media</source>
        <translation>News &amp; Media</translation>
    </message>
    <message>
        <source>Business &amp; Economy</source>
        <translation>Business &amp; Economy</translation>
    </message>
    <message>
        <source>Mystics</source>
        <translation>Mystics</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Clothing</source>
        <translation>Clothing</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>Social science</source>
        <translation>Social science</translation>
    </message>
    <message>
        <source>60&apos;s</source>
        <translation>60&apos;s</translation>
    </message>
    <message>
        <source>70&apos;s</source>
        <translation>70&apos;s</translation>
    </message>
    <message>
        <source>80&apos;s</source>
        <translation>80&apos;s</translation>
    </message>
    <message>
        <source>50&apos;s</source>
        <translation>50&apos;s</translation>
    </message>
    <message>
        <source>Finance and corporate</source>
        <translation>Finance and corporate</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Consumer electronics</source>
        <translation>Consumer electronics</translation>
    </message>
    <message>
        <source>Retail stores</source>
        <translation>Retail stores</translation>
    </message>
    <message>
        <source>Health and beauty</source>
        <translation>Health and beauty</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Household products</source>
        <translation>Household products</translation>
    </message>
    <message>
        <source>Mail order catalog</source>
        <translation>Mail order catalog</translation>
    </message>
    <message>
        <source>Business services</source>
        <translation>Business services</translation>
    </message>
    <message>
        <source>Audio and visual</source>
        <translation>Audio and visual</translation>
    </message>
    <message>
        <source>Sporting and athletic</source>
        <translation>Sporting and athletic</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <source>Home automation</source>
        <translation>Home automation</translation>
    </message>
    <message>
        <source>Elementary School</source>
        <translation>Elementary School</translation>
    </message>
    <message>
        <source>High School</source>
        <translation>High School</translation>
    </message>
    <message>
        <source>College</source>
        <translation>College</translation>
    </message>
    <message>
        <source>University</source>
        <translation>University</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Military</translation>
    </message>
    <message>
        <source>Past Work Place</source>
        <translation>Past Work Place</translation>
    </message>
    <message>
        <source>Past Organization</source>
        <translation>Past Organization</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Alumni Org.</source>
        <translation>Alumni Org.</translation>
    </message>
    <message>
        <source>Charity Org.</source>
        <translation>Charity Org.</translation>
    </message>
    <message>
        <source>Club/Social Org.</source>
        <translation>Club/Social Org.</translation>
    </message>
    <message>
        <source>Community Org.</source>
        <translation>Community Org.</translation>
    </message>
    <message>
        <source>Cultural Org.</source>
        <translation>Cultural Org.</translation>
    </message>
    <message>
        <source>Fan Clubs</source>
        <translation>Fan Clubs</translation>
    </message>
    <message>
        <source>Fraternity/Sorority</source>
        <translation>Fraternity/Sorority</translation>
    </message>
    <message>
        <source>Hobbyists Org.</source>
        <translation>Hobbyists Org.</translation>
    </message>
    <message>
        <source>International Org.</source>
        <translation>International Org.</translation>
    </message>
    <message>
        <source>Nature and Environment Org.</source>
        <translation>Nature and Environment Org.</translation>
    </message>
    <message>
        <source>Professional Org.</source>
        <translation>Professional Org.</translation>
    </message>
    <message>
        <source>Scientific/Technical Org.</source>
        <translation>Scientific/Technical Org.</translation>
    </message>
    <message>
        <source>Self Improvement Group</source>
        <translation>Self Improvement Group</translation>
    </message>
    <message>
        <source>Spiritual/Religious Org.</source>
        <translation>Spiritual/Religious Org.</translation>
    </message>
    <message>
        <source>Sports Org.</source>
        <translation>Sports Org.</translation>
    </message>
    <message>
        <source>Support Org.</source>
        <translation>Support Org.</translation>
    </message>
    <message>
        <source>Trade and Business Org.</source>
        <translation>Trade and Business Org.</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Volunteer Org.</source>
        <translation>Volunteer Org.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Romance</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>20 something</source>
        <translation>20 something</translation>
    </message>
    <message>
        <source>30 something</source>
        <translation>30 something</translation>
    </message>
    <message>
        <source>40 something</source>
        <translation>40 something</translation>
    </message>
    <message>
        <source>50+</source>
        <translation>50+</translation>
    </message>
    <message>
        <source>Man requesting woman</source>
        <translation>Man requesting woman</translation>
    </message>
    <message>
        <source>Woman requesting man</source>
        <translation>Woman requesting man</translation>
    </message>
    <message>
        <source>English</source>
        <comment>language&apos;s own name</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>velmo::TAddByUinForm</name>
    <message>
        <source>UIN ilə əlavə et</source>
        <translation>Add by UIN</translation>
    </message>
    <message>
        <source>&amp;Davam</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Ləğv et</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>UIN:</source>
        <translation>UIN:</translation>
    </message>
    <message>
        <source>Ləqəb:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Ləqəb kataloqdan soruşulur...</source>
        <translation>Asking the directory for the nickname...</translation>
    </message>
</context>
<context>
    <name>velmo::TMainForm</name>
    <message>
        <source>F9: status, F10: menyu</source>
        <translation>F9: status, F10: menu</translation>
    </message>
    <message>
        <source>Qrupa köçür</source>
        <translation>Move to group</translation>
    </message>
    <message>
        <source>Yeni qrup...</source>
        <translation>New group...</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş...</source>
        <translation>Rename group...</translation>
    </message>
    <message>
        <source>Qrupu sil</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Oflayn kontaktları gizlət</source>
        <translation>Hide offline contacts</translation>
    </message>
    <message>
        <source>Qrupun adı:</source>
        <translation>Group name:</translation>
    </message>
    <message>
        <source>Qrup</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>«%1» adlı qrup artıq var.</source>
        <translation>A group named “%1” already exists.</translation>
    </message>
    <message>
        <source>Yeni qrup</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Qrupun adını dəyiş</source>
        <translation>Rename group</translation>
    </message>
    <message>
        <source>Sonuncu qrup silinə bilməz.</source>
        <translation>The last group cannot be deleted.</translation>
    </message>
    <message>
        <source>«%1» qrupu silinsin? İçindəki kontaktlar «%2» qrupuna keçəcək.</source>
        <translation>Delete the group “%1”? Its contacts will move to “%2”.</translation>
    </message>
</context>
<context>
    <name>velmo::TOptionsForm</name>
    <message>
        <source>Sistemin dili</source>
        <translation>The desktop&apos;s language</translation>
    </message>
    <message>
        <source>Dil:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Dil proqram yenidən açılanda dəyişir.</source>
        <translation>The language changes when the program is started again.</translation>
    </message>
    <message>
        <source>Yazdığımı əlaqəyə bildir</source>
        <translation>Let contacts see when I am typing</translation>
    </message>
</context>
<context>
    <name>velmo::TPktDumpForm</name>
    <message>
        <source>Peer %1</source>
        <translation>Peer %1</translation>
    </message>
</context>
<context>
    <name>velmo::TSession</name>
    <message>
        <source>Ümumi</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingLine</name>
    <message>
        <source>%1 yazır...</source>
        <translation>%1 is typing...</translation>
    </message>
</context>
<context>
    <name>velmo::TTypingMarks</name>
    <message>
        <source> yazır...</source>
        <translation> is typing...</translation>
    </message>
</context>
</TS>
