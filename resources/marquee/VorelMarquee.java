// The program's marquee applet: a band of messages that scroll across a
// coloured background. Published pages hand it its settings as applet
// parameters: "Global" ("FPS:60;BACKGROUND:r,g,b;") and "Event1",
// "Event2", ... (one message each, "KEY:value;" fields). Run as a program
// it checks parameters given as name=value arguments and says what is
// wrong, so the build can test what the exporter writes.

import java.applet.Applet;
import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Image;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.net.URL;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public class VorelMarquee extends Applet implements Runnable {
    private static final long serialVersionUID = 1L;

    // One message and how it moves.
    static final class Message {
        String text = "";
        String font = "Arial";
        int size = 25;
        int speed = 4;
        int style = Font.PLAIN;
        Color colour = Color.WHITE;
        String position = "MIDDLE";
        boolean leftwards = true;
        String url = "";
        int offset;
    }

    private final List<Message> messages = new ArrayList<>();
    private Color background = Color.BLACK;
    private int framesPerSecond = 60;
    private Thread runner;
    private Image buffer;

    // The fields of one parameter value, "KEY:value;" each. "&#semi" in a
    // text stands for a semicolon.
    static Map<String, String> Fields(String value) {
        Map<String, String> fields = new HashMap<>();
        if (value == null)
            return fields;
        for (String field : value.split(";")) {
            int colon = field.indexOf(':');
            if (colon <= 0)
                continue;
            fields.put(field.substring(0, colon), field.substring(colon + 1).replace("&#semi", ";"));
        }
        return fields;
    }

    // A message text as the page encodes it: entities and character
    // references back to their characters.
    static String DecodeText(String text) {
        StringBuilder out = new StringBuilder();
        int i = 0;
        while (i < text.length()) {
            char c = text.charAt(i);
            int end = c == '&' ? text.indexOf(';', i) : -1;
            if (end < 0) {
                out.append(c);
                ++i;
                continue;
            }
            String name = text.substring(i + 1, end);
            String decoded = null;
            try {
                if (name.startsWith("#x") || name.startsWith("#X"))
                    decoded = new String(Character.toChars(Integer.parseInt(name.substring(2), 16)));
                else if (name.startsWith("#"))
                    decoded = new String(Character.toChars(Integer.parseInt(name.substring(1))));
            } catch (IllegalArgumentException e) {
                decoded = null;
            }
            if (decoded == null) {
                switch (name) {
                case "amp": decoded = "&"; break;
                case "lt": decoded = "<"; break;
                case "gt": decoded = ">"; break;
                case "quot": decoded = "\""; break;
                case "nbsp": decoded = "\u00a0"; break;
                default: break;
                }
            }
            if (decoded == null) {
                out.append(c);
                ++i;
            } else {
                out.append(decoded);
                i = end + 1;
            }
        }
        return out.toString();
    }

    static Color ParseColour(String text) {
        if (text == null)
            return null;
        String[] parts = text.split(",");
        if (parts.length != 3)
            return null;
        try {
            int r = Integer.parseInt(parts[0].trim()), g = Integer.parseInt(parts[1].trim()),
                b = Integer.parseInt(parts[2].trim());
            if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                return null;
            return new Color(r, g, b);
        } catch (NumberFormatException e) {
            return null;
        }
    }

    // What is wrong with the global value; null when nothing is.
    static String CheckGlobal(String value) {
        Map<String, String> fields = Fields(value);
        try {
            int fps = Integer.parseInt(fields.getOrDefault("FPS", ""));
            if (fps <= 0)
                return "FPS must be positive";
        } catch (NumberFormatException e) {
            return "FPS is not a number";
        }
        return ParseColour(fields.get("BACKGROUND")) == null ? "BACKGROUND is not a colour" : null;
    }

    // What is wrong with one message's value; null when nothing is.
    static String CheckEvent(String value) {
        Map<String, String> fields = Fields(value);
        if (!"TEXT".equals(fields.get("TYPE")))
            return "TYPE must be TEXT";
        for (String key : new String[] {"SPEED", "SIZE"}) {
            try {
                Integer.parseInt(fields.getOrDefault(key, ""));
            } catch (NumberFormatException e) {
                return key + " is not a number";
            }
        }
        if (!fields.containsKey("TEXT") || !fields.containsKey("FONT") || !fields.containsKey("STYLE"))
            return "TEXT, FONT and STYLE are needed";
        if (!fields.getOrDefault("STYLE", "").matches("(BOLD)?(ITALIC)?"))
            return "STYLE is not BOLD, ITALIC or both";
        if (ParseColour(fields.get("COLOUR")) == null)
            return "COLOUR is not a colour";
        if (!fields.getOrDefault("POSITION", "").matches("TOP|MIDDLE|BOTTOM"))
            return "POSITION is not TOP, MIDDLE or BOTTOM";
        if (!fields.getOrDefault("DIRECTION", "").matches("LEFTWARDS|RIGHTWARDS"))
            return "DIRECTION is not LEFTWARDS or RIGHTWARDS";
        return null;
    }

    static Message ParseEvent(String value) {
        Map<String, String> fields = Fields(value);
        Message message = new Message();
        message.text = DecodeText(fields.getOrDefault("TEXT", ""));
        message.font = fields.getOrDefault("FONT", "Arial");
        try {
            message.size = Integer.parseInt(fields.getOrDefault("SIZE", "25"));
            message.speed = Integer.parseInt(fields.getOrDefault("SPEED", "4"));
        } catch (NumberFormatException e) {
            // The defaults stay.
        }
        String style = fields.getOrDefault("STYLE", "");
        message.style = (style.contains("BOLD") ? Font.BOLD : 0) | (style.contains("ITALIC") ? Font.ITALIC : 0);
        Color colour = ParseColour(fields.get("COLOUR"));
        if (colour != null)
            message.colour = colour;
        message.position = fields.getOrDefault("POSITION", "MIDDLE");
        message.leftwards = !"RIGHTWARDS".equals(fields.get("DIRECTION"));
        message.url = fields.getOrDefault("URL", "");
        return message;
    }

    @Override
    public void init() {
        Map<String, String> global = Fields(getParameter("Global"));
        Color colour = ParseColour(global.get("BACKGROUND"));
        if (colour != null)
            background = colour;
        try {
            framesPerSecond = Math.max(1, Integer.parseInt(global.getOrDefault("FPS", "60")));
        } catch (NumberFormatException e) {
            framesPerSecond = 60;
        }
        for (int i = 1;; ++i) {
            String value = getParameter("Event" + i);
            if (value == null)
                break;
            messages.add(ParseEvent(value));
        }
        addMouseListener(new MouseAdapter() {
            @Override
            public void mouseClicked(MouseEvent event) {
                for (Message message : messages) {
                    // Only pages of the web: an address that names a script
                    // or a local file is not followed.
                    if (message.url.startsWith("http://") || message.url.startsWith("https://")) {
                        try {
                            getAppletContext().showDocument(new URL(getDocumentBase(), message.url));
                        } catch (Exception e) {
                            // A bad address does nothing.
                        }
                        return;
                    }
                }
            }
        });
    }

    @Override
    public void start() {
        runner = new Thread(this);
        runner.start();
    }

    @Override
    public void stop() {
        runner = null;
    }

    @Override
    public void run() {
        while (Thread.currentThread() == runner) {
            for (Message message : messages)
                message.offset += message.speed;
            repaint();
            try {
                Thread.sleep(1000 / framesPerSecond);
            } catch (InterruptedException e) {
                return;
            }
        }
    }

    @Override
    public void update(Graphics g) {
        paint(g);
    }

    @Override
    public void paint(Graphics screen) {
        int width = getWidth(), height = getHeight();
        if (buffer == null || buffer.getWidth(null) != width || buffer.getHeight(null) != height)
            buffer = createImage(Math.max(1, width), Math.max(1, height));
        Graphics g = buffer.getGraphics();
        g.setColor(background);
        g.fillRect(0, 0, width, height);
        for (Message message : messages) {
            g.setFont(new Font(message.font, message.style, message.size));
            FontMetrics metrics = g.getFontMetrics();
            int textWidth = metrics.stringWidth(message.text);
            int span = width + textWidth;
            int travelled = span > 0 ? message.offset % span : 0;
            int x = message.leftwards ? width - travelled : travelled - textWidth;
            int y;
            if ("TOP".equals(message.position))
                y = metrics.getAscent();
            else if ("BOTTOM".equals(message.position))
                y = height - metrics.getDescent();
            else
                y = (height + metrics.getAscent() - metrics.getDescent()) / 2;
            g.setColor(message.colour);
            g.drawString(message.text, x, y);
        }
        g.dispose();
        screen.drawImage(buffer, 0, 0, null);
    }

    // Checks "name=value" arguments as the applet would read them; exits
    // with 1 and the reason for the first bad one.
    public static void main(String[] args) {
        for (String arg : args) {
            int equals = arg.indexOf('=');
            String name = equals < 0 ? arg : arg.substring(0, equals);
            String value = equals < 0 ? "" : arg.substring(equals + 1);
            String problem = null;
            if (name.equals("Global"))
                problem = CheckGlobal(value);
            else if (name.matches("Event[1-9][0-9]*"))
                problem = CheckEvent(value);
            else
                problem = "unknown parameter";
            if (problem != null) {
                System.out.println(name + ": " + problem);
                System.exit(1);
            }
        }
        System.out.println("parameters ok");
    }
}
